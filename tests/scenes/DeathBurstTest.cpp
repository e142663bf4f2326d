/*
 * Makes the character lose in a loaded level and follows the particles of the DeathBurst object
 * over time. One test checks that they appear at the right place and are gone before the restart,
 * the other that they spread.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/render/ParticleSystem.h"
#include "player/Player.h"

// A loss shows a puff where the character was, next to its dying shrink, and
// the puff is over before the level starts again.
class DeathBurstTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Bootstrap("OutcomeLevel");
    // These mode flags are global, so they are cleared before the load to keep the level from
    // starting in another mode.
    GameSettings::coopMode = false;
    GameSettings::isEndless = false;
    Load("OutcomeLevel");
    RunFrames(1);
  }
  Player& P() { return *Find("Player")->GetComponent<Player>(); }
};

TEST_F(DeathBurstTest, PuffWhereTheCharacterWasGoneBeforeTheRestart) {
  // Position and scale are copied before the loss, because the dying shrink changes the scale from
  // then on.
  const Vec3 at = P().GetTransform().GetPosition();
  const float scale = P().GetTransform().GetLocalScale().x;
  P().Lose();
  RunFrames(2);
  Object* burst = Find("DeathBurst");
  ASSERT_NE(burst, nullptr);
  auto* specks = burst->GetComponent<ParticleSystem>();
  ASSERT_NE(specks, nullptr);
  EXPECT_GT(specks->ParticleCount(), 0);
  EXPECT_NEAR(burst->transform.GetPosition().x, at.x, 1e-4);
  EXPECT_NEAR(burst->transform.GetPosition().y, at.y, 1e-4);
  EXPECT_LT(P().GetTransform().GetLocalScale().x, scale) << "the dying shrink runs as before";
  // With the two frames above this makes about 0.53 s since the loss.
  RunSeconds(0.5f);
  EXPECT_TRUE(P().isDead) << "still before the restart";
  EXPECT_EQ(specks->ParticleCount(), 0) << "every speck gone within the restart delay";
}

TEST_F(DeathBurstTest, SpecksFlyOutward) {
  const Vec3 at = P().GetTransform().GetPosition();
  P().Lose();
  // The specks must be caught in flight: with none alive the loop below finds nothing, farthest
  // stays 0 and the check fails.
  RunSeconds(0.25f);
  auto* specks = Find("DeathBurst")->GetComponent<ParticleSystem>();
  float farthest = 0.0f;
  for (const auto& s : specks->Particles())
    farthest = std::max(farthest, std::hypot(s.position.x - at.x, s.position.y - at.y));
  EXPECT_GT(farthest, 0.5f);  // visible beyond the character's own size
}
