#pragma once

#include <string>

#include "../../scenes/SceneTestSupport.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/PointLight2D.h"
#include "state/GameSettings.h"

// Effects on bare objects in a near-empty scene (a camera and "Centre"), with
// a fresh game state. Step(dt) runs frames of a chosen length.
class EffectFixture : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    Load("OrbEmpty");
  }
  void TearDown() override {
    GameSettings::ResetState();
    SceneTest::TearDown();
  }
  static Scene& Active() { return SceneManager::Instance().Active(); }
  static Object& Make(const std::string& name, Vec3 at = {0, 0, 1}) {
    Object& o = Active().CreateObject(name);
    o.transform.SetPosition(at);
    return o;
  }
  static PointLight2D& AddLight(Object& o, float radius) {
    auto* light = o.AddComponent<PointLight2D>();
    light->outerRadius = radius;
    return *light;
  }
  static void Step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Frame(dt);
  }
  static Vec3 Pos(const Object& o) { return o.transform.GetPosition(); }
};
