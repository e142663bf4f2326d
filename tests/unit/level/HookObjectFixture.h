#pragma once

#include <string>

#include "../../scenes/SceneTestSupport.h"
#include "state/GameSettings.h"

// The grappling-hook objects copied from their templates into a near-empty
// scene (a camera and "Centre" at the origin), with a fresh game state.
class HookObjectFixture : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    Load("SpinEmpty");
  }
  void TearDown() override {
    GameSettings::ResetState();
    Time::timeScale = 1.0f;
    SceneTest::TearDown();
  }
  static Object& Copy(const std::string& templ, Vec3 at = {0, 0, 1}) {
    return SceneLoader::Instantiate(templ, SceneManager::Instance().Active(), at, 0.0f);
  }
};
