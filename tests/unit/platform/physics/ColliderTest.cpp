/*
 * Checks Collider::ClosestPoint for boxes and circles through one table of cases. Each case places
 * an object, turns and scales it, adds a shape with an offset, and compares the returned point
 * with one worked out by hand.
 */
#include "PhysicsTestSupport.h"
#include "platform/physics/Collider.h"

struct ClosestCase {
  const char* name;
  bool circle;
  float rotation;  // degrees
  Vec3 scale;
  Vec2 query;
  Vec2 expected;
};

class ColliderClosestPoint : public PhysicsTestBase, public ::testing::WithParamInterface<ClosestCase> {};

// A box of size (2, 1) or a circle of radius 1, both at (1, 1) with offset (1, 0).
TEST_P(ColliderClosestPoint, FindsThePointOnTheShape) {
  const ClosestCase& c = GetParam();
  Object& o = Make("Shape", {1, 1});
  o.transform.SetRotation(c.rotation);
  o.transform.SetLocalScale(c.scale);
  Collider* shape = nullptr;
  if (c.circle)
    shape = &Circle(o, 1.0f, true);
  else
    shape = &Box(o, {2, 1}, true);
  shape->SetOffset({1, 0});
  Vec2 p = shape->ClosestPoint(c.query);
  EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.name;
  EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.name;
}

// Unscaled, the box has its centre at (2, 1) and spans x 1 to 3 and y 0.5 to 1.5. A turn of 90
// degrees carries the offset to (0, 1), so the top is at y 3. Scale 2 doubles offset and half
// width: 1 + 2 + 2 = 5. The circle scaled by (2, 1) also reaches 5, so its radius follows the
// larger factor. A query inside a shape comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderClosestPoint,
    ::testing::Values(ClosestCase{"box beside", false, 0, {1, 1, 1}, {10, 1}, {3, 1}},
                      ClosestCase{"box corner", false, 0, {1, 1, 1}, {5, 5}, {3, 1.5f}},
                      ClosestCase{"box inside", false, 0, {1, 1, 1}, {2.5f, 1.2f}, {2.5f, 1.2f}},
                      ClosestCase{"box turned", false, 90, {1, 1, 1}, {1, 10}, {1, 3}},
                      ClosestCase{"box scaled", false, 0, {2, 2, 1}, {10, 1}, {5, 1}},
                      ClosestCase{"circle outside", true, 0, {1, 1, 1}, {2, 5}, {2, 2}},
                      ClosestCase{"circle scaled", true, 0, {2, 1, 1}, {10, 1}, {5, 1}},
                      ClosestCase{"circle inside", true, 0, {1, 1, 1}, {2.3f, 0.6f}, {2.3f, 0.6f}}),
    [](const auto& info) {
      // Test names allow no spaces, so they become underscores.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });
