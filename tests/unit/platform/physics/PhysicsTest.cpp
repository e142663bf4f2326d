/*
 * Checks the line casts of Physics against walls of size 1 placed along the x axis. The walls have
 * no Rigidbody, and most tests cast without running a pass first, so a cast has to bring the world
 * up to date by itself.
 */
#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

class PhysicsTest : public PhysicsTestBase {
 protected:
  Collider& Wall(const std::string& name, Vec2 pos, int layer, bool trigger = false) {
    Object& o = Make(name, pos);
    o.layer = layer;
    return Box(o, {1, 1}, trigger);
  }
};

TEST_F(PhysicsTest, RaycastKeepsTheClosestHit) {
  Wall("Far", {9, 0}, 0);
  Collider& near = Wall("Near", {3, 0}, 0);
  Wall("Middle", {6, 0}, 0);
  // The direction has length 2 on purpose: distance is still in world units. The near wall's face
  // is at 3 - 0.5 = 2.5, so the fraction is 2.5 / 20 = 0.125.
  auto hit = Physics::Raycast({0, 0}, {2, 0}, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  EXPECT_NEAR(hit->point.x, 2.5f, 0.02f);
  EXPECT_NEAR(hit->distance, 2.5f, 0.02f);
  EXPECT_NEAR(hit->fraction, 2.5f / 20.0f, 0.001f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

  // The walls were created in the order Far, Near, Middle, so this order can only come from
  // sorting by distance.
  std::vector<RaycastHit> all = Physics::RaycastAll({0, 0}, {1, 0}, 20.0f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->GetObject().name, "Near");
  EXPECT_EQ(all[1].collider->GetObject().name, "Middle");
  EXPECT_EQ(all[2].collider->GetObject().name, "Far");
}

TEST_F(PhysicsTest, MaskSkipsOtherLayersAndTriggers) {
  Collider& zone = Wall("Zone", {2, 0}, 1, true);
  Collider& rock = Wall("Rock", {4, 0}, 3);
  Collider& sign = Wall("Sign", {6, 0}, 1);
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    Collider* expected;
  } cases[] = {
      {Physics::AllLayers, QueryTriggers::Ignore, &rock},
      {1u << 1, QueryTriggers::Ignore, &sign},
      {1u << 1, QueryTriggers::Hit, &zone},
      {1u << 5, QueryTriggers::Ignore, nullptr},
  };
  // With all layers and triggers ignored, the ray passes Zone at 2 and meets Rock at 4. Layer 1
  // alone gives Sign, or Zone once triggers count. No wall is on layer 5.
  for (const Case& c : cases) {
    auto hit = Physics::Raycast({0, 0}, {1, 0}, 20.0f, c.mask, c.triggers);
    EXPECT_EQ(hit ? hit->collider : nullptr, c.expected) << "mask " << c.mask;
  }
}

TEST_F(PhysicsTest, RaycastStopsAtItsLengthAndRejectsEmptyLines) {
  Wall("Rock", {6, 0}, 0);
  // The rock's face is at x 5.5, so a length of 5 falls short, as does the line to (5, 0) below.
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 5.0f));
  EXPECT_TRUE(Physics::Raycast({0, 0}, {1, 0}));  // endless by default
  EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}, 20.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 0.0f));
  EXPECT_TRUE(Physics::Linecast({0, 0}, {6, 0}));
  EXPECT_FALSE(Physics::Linecast({0, 0}, {5, 0}));
}

TEST_F(PhysicsTest, LineStartingInsideAShapeHitsItAtTheOrigin) {
  Collider& rock = Wall("Rock", {0, 0}, 0);
  auto hit = Physics::Raycast({0.2f, 0.1f}, {0, 1}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &rock);
  EXPECT_EQ(hit->point, Vec2(0.2f, 0.1f));
  EXPECT_EQ(hit->fraction, 0.0f);
  // There is no surface to take a normal from, so it is the cast direction reversed.
  EXPECT_EQ(hit->normal, Vec2(0, -1));
}

TEST_F(PhysicsTest, CastSeesShapesWhereTheyAreNow) {
  Collider& rock = Wall("Rock", {3, 0}, 0);
  Pass();
  rock.GetObject().transform.SetPosition({3, 10, 0});  // moved during the frame, before the next pass
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 20.0f));
  // Back in the ray's path, so that only the disabled collider can explain the miss.
  rock.GetObject().transform.SetPosition({3, 0, 0});
  rock.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 20.0f));
}
