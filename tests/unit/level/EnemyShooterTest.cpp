#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "level/Bullet.h"
#include "level/EnemyShooter.h"

class EnemyShooterTest : public ElementFixture {
 protected:
  void Shoot(Vec3 at) { Make<Bullet>("bullet", at).moveSpeed = 0.0f; }
};

TEST_F(EnemyShooterTest, TargetHitFourTimesIsRemovedAndFlashesBackToWhiteAfterEachHit) {
  EnemyShooter& target = Make<EnemyShooter>("shooter_target", {0, 2, 1});
  target.GetObject().name = "Target";
  Color hitColour = target.damagedColor;
  Step(0.0625f);
  for (int hit = 1; hit <= 3; ++hit) {
    Shoot({0, 2, 0});
    Step(0.0625f);  // contacts come before the per-frame steps
    EXPECT_EQ(target.health, 4.0f - hit);
    EXPECT_EQ(SceneManager::Instance().FindWithTag("Bullet"), nullptr) << "the bullet is used up";
    EXPECT_EQ(Tint(target), hitColour);
    Step(0.0625f);  // 0.05 s of hit colour are over
    EXPECT_EQ(Tint(target), (Color{1, 1, 1, 1}));
  }
  // The fourth hit: the per-frame step right after the contact removes it.
  Shoot({0, 2, 0});
  Step(0.0625f);
  EXPECT_TRUE(Gone("Target"));
}
