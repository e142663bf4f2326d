#pragma once

#include "SceneTestSupport.h"
#include "interface/GameInterface.h"
#include "level/DirectionField.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "player/Player.h"
#include "state/GameSettings.h"
#include "state/LevelPause.h"

// Screen heights in pixels (y from the bottom) that the fixtures touch at.
inline constexpr float kDragY = 288.0f;  // inside the single-player drag area
inline constexpr float kTapY = 288.0f;   // in the single-player tap area

// Scene tests of the character: the state reset between tests, touches fed
// straight into the input queue, and short ways to the components.
class PlayerScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    GameSettings::coopMode = false;  // the state starts in co-op; most tests play alone
    SetScreen(1080, 1920);
  }
  void TearDown() override {
    LevelPause::paused = LevelPause::upgradeMenu = false;
    GameSettings::ResetState();
    SceneTest::TearDown();
  }

  static void SetScreen(int w, int h) {
    Screen::width = w;
    Screen::height = h;
    Input::SetScreenSize(w, h);
  }
  // One touch event for the next frame; y counts from the bottom.
  static void Touch(InputEventKind kind, int finger, float x, float y) {
    InputEvent e = InputEvent::Make(kind, {x, y});
    e.finger = finger;
    e.source = {kReplayDevice, finger};
    Input::Feed(e);
  }
  static void Tap(float x, float y) { Touch(InputEventKind::Down, 0, x, y); }

  Player* PlayerNamed(const std::string& name = "Player") {
    Object* o = Find(name);
    return o ? o->GetComponent<Player>() : nullptr;
  }
  DirectionField* SignAt(float x, float y) {
    for (auto& o : SceneManager::Instance().Active().Objects())
      if (auto* f = o->GetComponent<DirectionField>()) {
        Vec3 p = o->transform.GetPosition();
        if (p.x == x && p.y == y) return f;
      }
    return nullptr;
  }
  static Vec3 Pos(const Player& p) { return p.GetTransform().GetPosition(); }
  // Starts the character without touches: the drag is tested on its own.
  static void Launch(Player& p) {
    p.isMoving = true;
    p.started = true;
    p.reachedSide = false;
  }
};
