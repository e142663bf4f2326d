/*
 * Starts the engine on the built content, then swaps the scene folders for the fixture ones and
 * resets the game state before preparing the level.
 */
#include "FixtureGame.h"

#include <filesystem>
#include <stdexcept>

#include "game/Bootstrap.h"
#include "game/GameComponents.h"
#include "localisation/World.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlatformComponents.h"
#include "state/GameSettings.h"

void StartFixtureGame(const std::string& level, bool drawing) {
  static bool registered = false;
  if (!registered) {
    RegisterPlatformComponents();
    RegisterGameComponents();
    registered = true;
  }
  Log::SetEcho(false);
  Engine::Setup setup;
  setup.headless = true;
  setup.drawing = drawing;
  setup.width = 1080;
  setup.height = 2340;
  setup.contentDir = TAPWAY_CONTENT_DIR;
  std::filesystem::path data = std::filesystem::temp_directory_path() / "tapway_fixture_bench_data";
  // Emptied before the engine starts, so nothing an earlier run stored there carries over.
  std::filesystem::remove_all(data);
  setup.dataDir = data.string();
  std::string error;
  if (!Engine::Start(setup, error)) throw std::runtime_error(error);
  // Clearing first leaves the fixture folder as the only one added.
  SceneLoader::ClearSceneFolders();
  SceneLoader::AddSceneFolder(TAPWAY_TEST_SCENES);
  // State from a previous benchmark in this process is reset before Prepare runs.
  GameSettings::ResetState();
  World::Reset();
  Bootstrap::Prepare(level);
}
