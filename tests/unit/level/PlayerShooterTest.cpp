/*
 * Drives a gun through fed mouse input and hand-stepped frames, and checks where it stands and
 * when it fires. PointAt turns a world x into a screen position through the main camera, and the
 * next Step lets the gun act on it; shots are then counted by their tag.
 */
#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "level/Bullet.h"
#include "level/PlayerShooter.h"
#include "platform/render/Camera.h"

class PlayerShooterTest : public ElementFixture {
 protected:
  static void PointAt(float worldX) {
    Vec3 screen = Camera::Main()->WorldToScreenPoint({worldX, 0, 0});
    Input::Feed(InputEvent::Make(InputEventKind::MouseMove, {screen.x, screen.y}));
  }
  static size_t Bullets() { return SceneManager::Instance().FindAllWithTag("Bullet").size(); }
};

TEST_F(PlayerShooterTest, GunFollowsThePointerWithinItsLimits) {
  PlayerShooter& gun = Make<PlayerShooter>("shooter_gun", {0, -3.5f, 2});
  // Each pair is pointer x and expected gun x: 1 is followed as is, while 4 is held at 2.25.
  const float cases[][2] = {{1.0f, 1.0f}, {-1.5f, -1.5f}, {4.0f, 2.25f}, {-4.0f, -2.25f}};
  for (const auto& c : cases) {
    PointAt(c[0]);
    Step(0.01f);
    EXPECT_NEAR(Pos(gun).x, c[1], 1e-3f) << "pointer at " << c[0];
    EXPECT_EQ(Pos(gun).y, -3.5f);
    // Made at z 2, the gun ends at z 0.
    EXPECT_EQ(Pos(gun).z, 0.0f);
  }
}

TEST_F(PlayerShooterTest, FiresAboveTheGunAtMostEveryReloadPlusAFrame) {
  GameSettings::gameSpeed = 0.5f;  // the gun ignores slow motion
  PointAt(0.5f);
  Make<PlayerShooter>("shooter_gun", {0, -3.5f, 0});
  Step(0.0625f);
  ASSERT_EQ(Bullets(), 1u);
  Object* shot = SceneManager::Instance().FindWithTag("Bullet");
  EXPECT_NEAR(shot->transform.GetPosition().x, 0.5f, 1e-3f);
  EXPECT_NEAR(shot->transform.GetPosition().y, -3.5f + 0.448f, 1e-5f);
  EXPECT_EQ(shot->GetComponent<Bullet>()->moveSpeed, 6.0f);
  // 0.15 s of reload at 0.0625 s a frame (the shot's frame counts): two
  // frames wait, the third re-arms, the fourth fires.
  Step(0.0625f, 3);
  EXPECT_EQ(Bullets(), 1u);
  Step(0.0625f);
  EXPECT_EQ(Bullets(), 2u);
}
