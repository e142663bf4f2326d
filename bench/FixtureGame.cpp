#include "FixtureGame.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "game/Bootstrap.h"
#include "game/GameComponents.h"
#include "localisation/World.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlatformComponents.h"
#include "state/GameSettings.h"

namespace {
// One folder per process, so that two benchmarks run side by side do not clear each other's
// store; removed when the process ends (registered after the path exists, so it runs first).
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tapway_fixture_bench_data_" + std::to_string(getpid()));
  static const bool removedAtExit = std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder(), ignored);
  }) == 0;
  (void)removedAtExit;
  return folder;
}
}  // namespace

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
  const std::filesystem::path& data = DataFolder();
  std::filesystem::remove_all(data);
  setup.dataDir = data.string();
  std::string error;
  if (!Engine::Start(setup, error)) throw std::runtime_error(error);
  SceneLoader::ClearSceneFolders();
  SceneLoader::AddSceneFolder(TAPWAY_TEST_SCENES);
  GameSettings::ResetState();
  World::Reset();
  Bootstrap::Prepare(level);
}
