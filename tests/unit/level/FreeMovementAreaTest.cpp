/*
 * Checks the size-based particle budget of an area on its own, then loads two overlapping areas
 * and inspects what their set-up produced. The budget functions are static and need no scene. Once
 * loaded, an area has bubbles and four border strips derived from its original size, while its own
 * scale has become a little smaller. The last test runs frames to show that neither area takes on
 * the other's state or keeps shrinking.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../scenes/SceneTestSupport.h"
#include "level/FreeMovementArea.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

// Two overlapping areas from a fixture: "Calm" (3 × 2 at (-0.5, 0)) and
// "Fast" (2.5 × 1.5 at (1, 0.5), fast water).
class FreeMovementAreaTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    Load("FreeMovementAreaOverlap");
  }
  void TearDown() override {
    GameSettings::ResetState();
    SceneTest::TearDown();
  }
  FreeMovementArea& Area(const char* name) { return *Find(name)->GetComponent<FreeMovementArea>(); }
};

TEST(FreeMovementAreaBudget, BubbleNumbersRoundHalvesToEven) {
  // The expected rates fit area / 1.5 and the particle counts ten times that. 2.5 × 1.5 gives 2.5,
  // which rounds to 2, while 4.5 × 2.5 gives 7.5, which rounds to 8; rounding halves up would give
  // 3 for the first.
  struct Case {
    float sx, sy;
    int maxParticles, rate;
  } cases[] = {{3.0f, 2.0f, 40, 4},   {2.5f, 1.5f, 25, 2}, {1.5f, 1.0f, 10, 1},
               {4.5f, 5.0f, 150, 15}, {0.6f, 0.5f, 2, 0},  {4.5f, 2.5f, 75, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(FreeMovementArea::MaxParticles(c.sx, c.sy), c.maxParticles) << c.sx << " x " << c.sy;
    EXPECT_EQ(FreeMovementArea::EmissionRate(c.sx, c.sy), c.rate) << c.sx << " x " << c.sy;
  }
}

TEST(FreeMovementAreaBudget, HugeOrBrokenAreasStayWithinTheParticleCap) {
  const int cap = ParticleSystem::kParticleCap;
  // 1.6e30 squared does not fit a float, and 1.6e30 × 2 does but is far beyond an int, so the
  // limit has to apply before the conversion. Negative and NaN sizes give no particles.
  struct Case {
    float sx, sy;
    int maxParticles, rate;
  } cases[] = {{5000.0f, 5000.0f, cap, cap}, {1.6e30f, 1.6e30f, cap, cap}, {1.6e30f, 2.0f, cap, cap},
               {-3.0f, 2.0f, 0, 0},          {NAN, 2.0f, 0, 0},            {INFINITY, 1.0f, cap, cap}};
  for (const Case& c : cases) {
    EXPECT_EQ(FreeMovementArea::MaxParticles(c.sx, c.sy), c.maxParticles) << c.sx << " x " << c.sy;
    EXPECT_EQ(FreeMovementArea::EmissionRate(c.sx, c.sy), c.rate) << c.sx << " x " << c.sy;
  }
}

TEST_F(FreeMovementAreaTest, CreationMakesPlayingBubblesSizedToTheArea) {
  struct Case {
    // The emission box is the area less 0.5 on each axis and the final scale is the size less
    // 0.04. The counts still belong to the full size: 3 × 2 gives 40, where the 2.5 × 1.5 box
    // would give 25.
    const char* name;
    Vec3 at;
    Vec2 box;
    int maxParticles;
    float rate;
    Vec3 scaleAfter;
  } cases[] = {{"Calm", {-0.5f, 0, 3}, {2.5f, 1.5f}, 40, 4.0f, {2.96f, 1.96f, 1}},
               {"Fast", {1, 0.5f, 3}, {2.0f, 1.0f}, 25, 2.0f, {2.46f, 1.46f, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeMovementArea& a = Area(c.name);
    ASSERT_NE(a.particleSystem, nullptr);
    ParticleSystem& ps = *a.particleSystem;
    EXPECT_EQ(ps.GetTransform().GetPosition(), (Vec3{c.at.x, c.at.y, c.at.z + 0.1f}));
    EXPECT_FLOAT_EQ(ps.shapeSize.x, c.box.x);
    EXPECT_FLOAT_EQ(ps.shapeSize.y, c.box.y);
    EXPECT_EQ(ps.maxParticles, c.maxParticles);
    EXPECT_EQ(ps.emissionRate, c.rate);
    EXPECT_TRUE(ps.IsEmitting());
    Vec3 s = a.GetTransform().GetLocalScale();
    EXPECT_FLOAT_EQ(s.x, c.scaleAfter.x);
    EXPECT_FLOAT_EQ(s.y, c.scaleAfter.y);
  }
  EXPECT_NE(Area("Calm").particleSystem, Area("Fast").particleSystem);
}

TEST_F(FreeMovementAreaTest, BorderFramesTheAreaInItsOwnColour) {
  const FreeMovementArea& calm = Area("Calm");
  // Bottom, top, left, right of a 3 × 2 area at (-0.5, 0, 3).
  const Vec3 at[4] = {{-0.5f, -0.98f, 3}, {-0.5f, 0.98f, 3}, {-1.98f, 0, 3}, {0.98f, 0, 3}};
  // Strips are 0.04 thick and lie inside the edge: the bottom one is centred at -1 + 0.02 = -0.98.
  // The side strips fit between the other two, hence 2 - 2 × 0.04 = 1.92.
  const Vec3 scale[4] = {{3, 0.04f, 1}, {3, 0.04f, 1}, {0.04f, 1.92f, 1}, {0.04f, 1.92f, 1}};
  for (int i = 0; i < 4; ++i) {
    Object* b = calm.Borders()[i];
    ASSERT_NE(b, nullptr);
    Vec3 p = b->transform.GetPosition(), s = b->transform.GetLocalScale();
    EXPECT_NEAR(p.x, at[i].x, 1e-5f) << i;
    EXPECT_NEAR(p.y, at[i].y, 1e-5f) << i;
    EXPECT_FLOAT_EQ(p.z, at[i].z) << i;
    EXPECT_NEAR(s.x, scale[i].x, 1e-5f) << i;
    EXPECT_NEAR(s.y, scale[i].y, 1e-5f) << i;
    EXPECT_EQ(b->GetComponent<SpriteRenderer>()->color, (Color{0, 1, 0, 1})) << i;
  }
}

TEST_F(FreeMovementAreaTest, OverlappingAreasKeepTheirOwnState) {
  const FreeMovementArea& calm = Area("Calm");
  const FreeMovementArea& fast = Area("Fast");
  RunFrames(30);
  EXPECT_FALSE(calm.isFast);
  EXPECT_TRUE(fast.isFast);
  EXPECT_FLOAT_EQ(fast.speedBoost, 2.0f);
  EXPECT_FLOAT_EQ(calm.speedBoost, 1.5f);
  EXPECT_EQ(fast.GetObject().GetComponent<SpriteRenderer>()->color, (Color{0, 0, 1, 1}));
  EXPECT_NE(calm.GetObject().GetComponent<SpriteRenderer>()->color, (Color{0, 0, 1, 1}));
  for (Object* b : fast.Borders()) EXPECT_EQ(b->GetComponent<SpriteRenderer>()->color, (Color{1, 0, 0, 1}));
  // Nothing per frame: the areas stay as set up.
  EXPECT_FLOAT_EQ(calm.GetTransform().GetLocalScale().x, 2.96f);
  EXPECT_FLOAT_EQ(fast.GetTransform().GetLocalScale().x, 2.46f);
}
