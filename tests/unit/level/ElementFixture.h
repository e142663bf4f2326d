#pragma once

#include <string>

#include "../../scenes/SceneTestSupport.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

// Orbs, jellies, hazards, barriers and events copied from their templates into
// a near-empty scene (a camera, and "Centre" at the origin) with a fresh game
// state. Step(dt) runs one frame of a chosen length.
class ElementFixture : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    Random::Seed(7);
    Load("OrbEmpty");
  }
  void TearDown() override {
    GameSettings::ResetState();
    SceneTest::TearDown();
  }
  static Object& Copy(const std::string& templ, Vec3 at = {0, 0, 1}) {
    return SceneLoader::Instantiate(templ, SceneManager::Instance().Active(), at, 0.0f);
  }
  template <class T>
  static T& Make(const std::string& templ, Vec3 at = {0, 0, 1}) {
    return *Copy(templ, at).GetComponent<T>();
  }
  static void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Frame(dt);
  }
  static bool Gone(const std::string& name) { return SceneManager::Instance().Find(name) == nullptr; }
  static Color Tint(const Component& c) { return c.GetComponent<SpriteRenderer>()->color; }
  static Vec3 Pos(const Component& c) { return c.GetTransform().GetPosition(); }
};
