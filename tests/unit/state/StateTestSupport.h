#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "localisation/World.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/store/PlainStore.h"
#include "platform/store/PreferenceStore.h"
#include "state/GameSettings.h"
#include "state/SaveMigration.h"

// A data folder of its own per test, the stores opened on it, a 60 Hz display
// and the game state as at process start. Restart() drops everything held in
// memory and opens the stores again from disk, as the next run of the game would.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ =
        std::filesystem::path(::testing::TempDir()) /
        ("tapway_state_" + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(dataDir_);
    Paths::SetDataDir(dataDir_);
    Application::SetSystemLanguageOverride("English");
    Application::SetRefreshRateOverride(60.0);
    SceneManager::Instance().SetBuilder([](const std::string& name, Scene& scene) {
      if (name != "Startscreen" && name != "Level001") return false;
      Object& o = scene.CreateObject("GameSettings");
      o.BeginBuilding();  // as the loader does: Awake waits until the scene is the active one
      o.AddComponent<GameSettings>();
      return true;
    });
    Restart();
  }

  void TearDown() override {
    SaveMigration::SetStepHook(nullptr);
    SceneManager::Instance().Reset();
    SceneManager::Instance().SetBuilder(nullptr);
    GameSettings::ResetState();
    World::Reset();
    World::SetLanguageSource(nullptr);
    Application::SetSystemLanguageOverride("");
    Application::SetRefreshRateOverride(0.0);
    Time::Reset();
    PreferenceStore::Instance().Close();
    std::filesystem::remove_all(dataDir_);
  }

  // The process ends: memory is gone, the files stay.
  void Restart() {
    SceneManager::Instance().Reset();
    GameSettings::ResetState();
    Time::Reset();
    Log::Clear();
    PreferenceStore::Instance().Close();
    ASSERT_TRUE(PreferenceStore::Instance().Open(dataDir_));
    PlainStore::Instance().Open(dataDir_);
  }

  // The start screen comes up and its settings object runs its creation.
  void StartGame(const std::string& scene = "Startscreen") {
    ASSERT_TRUE(SceneManager::Instance().LoadSceneNow(scene));
    ASSERT_NE(GameSettings::Instance, nullptr);
  }

  // An older version's file with the given entries inside its <map>.
  void WriteLegacyFile(const std::string& entries) {
    std::ofstream(dataDir_ / PlainStore::fileName)
        << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
        << entries << "</map>\n";
    PlainStore::Instance().Open(dataDir_);
  }

  static std::string IntEntry(const std::string& key, int value) {
    return "  <int name=\"" + key + "\" value=\"" + std::to_string(value) + "\" />\n";
  }

  PreferenceStore& Store() { return PreferenceStore::Instance(); }
  PlainStore& Plain() { return PlainStore::Instance(); }
  const std::filesystem::path& DataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
};
