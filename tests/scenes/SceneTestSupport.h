#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/Bootstrap.h"
#include "game/GameComponents.h"
#include "localisation/World.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlatformComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplayer.h"
#include "services/OnlineTime.h"
#include "state/GameSettings.h"

// A headless engine on the built content, with this folder's fixture scenes,
// a fresh data folder per test and the fixed 1/60 s step.
class SceneTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      RegisterPlatformComponents();
      RegisterGameComponents();
      registered = true;
    }
    Log::Clear();
    Time::Reset();
    Input::Reset();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("tapway_scene_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(dataDir_);
    Engine::Setup setup;
    setup.headless = true;
    setup.drawing = drawing;
    setup.width = screenWidth;
    setup.height = screenHeight;
    setup.contentDir = TAPWAY_CONTENT_DIR;
    setup.dataDir = dataDir_.string();
    std::string error;
    ASSERT_TRUE(Engine::Start(setup, error)) << error;
    SceneLoader::ClearSceneFolders();
    SceneLoader::AddSceneFolder(TAPWAY_TEST_SCENES);
    // Scenes with a network clock ask a port on this machine where nobody answers,
    // never the public server; the menu then sees no date after 50 ms.
    OnlineTime::UseServer(OnlineTime::Server{"127.0.0.1", 9, 50});
  }

  void TearDown() override {
    OnlineTime::UseServer(std::nullopt);
    replayer_.Detach();
    Engine::Stop();
    std::filesystem::remove_all(dataDir_);
  }

  // As `--scene NAME` does: a fresh game state, then the start screen's
  // persistent objects and the store's start-up decision (unless NAME is the
  // start screen). Call Load(NAME) afterwards.
  void Bootstrap(const std::string& firstScene) {
    GameSettings::ResetState();
    World::Reset();
    ::Bootstrap::Prepare(firstScene);
  }

  void Load(const std::string& scene) { ASSERT_TRUE(SceneManager::Instance().LoadSceneNow(scene)) << scene; }

  // Plays a recorded input file from tests/scenes from the next frame on.
  void PlayInput(const std::string& file) {
    replayer_.Load(std::filesystem::path(TAPWAY_TEST_SCENES) / file);
    replayer_.Attach();
  }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kStep);
  }
  void RunSeconds(float s) { RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  // Draws the next frame into a picture named after `name`: kept in TAPWAY_SHOT_DIR for a
  // look when that is set, else in the temporary folder until DropShot.
  std::filesystem::path ShotFile(const std::string& name) {
    const char* keep = std::getenv("TAPWAY_SHOT_DIR");
    auto dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
    auto file = dir / (keep ? name + ".png" : "tapway_" + std::to_string(::getpid()) + "_" + name + ".png");
    Engine::ScreenshotNextFrame(file.string());
    RunFrames(1);
    return file;
  }
  static void DropShot(const std::filesystem::path& file) {
    if (!std::getenv("TAPWAY_SHOT_DIR")) std::filesystem::remove(file);
  }
  // The next frame drawn into a picture file.
  void Shot(const std::string& name) {
    auto file = ShotFile(name);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    DropShot(file);
  }

  Object* Find(const std::string& name) { return SceneManager::Instance().Find(name); }
  // "UI/Panel/Title": a root object by name, then its children by path.
  Object* FindPath(const std::string& path) {
    size_t slash = path.find('/');
    Object* root = Find(path.substr(0, slash));
    return root && slash != std::string::npos ? root->FindChild(path.substr(slash + 1)) : root;
  }

  bool drawing = false;     // set before SetUp runs (in the test's constructor) for screenshot tests
  int screenWidth = 1080;   // pixels of the off-screen surface; set before SetUp like `drawing`
  int screenHeight = 1920;  // pixels

 private:
  std::filesystem::path dataDir_;
  InputReplayer replayer_;
  static inline int counter_ = 0;
};
