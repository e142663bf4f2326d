/*
 * A key placed at depth 4 must be at depth -1 after its first step, keeping its place otherwise.
 */
#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "level/KeyAlpha.h"
#include "level/Orb.h"

class KeyAlphaTest : public ElementFixture {};

TEST_F(KeyAlphaTest, BringsItsObjectToDepthMinusOneKeepingXAndY) {
  Object& key = Copy("key_p1", {0.7f, -1.2f, 4});
  key.GetComponent<Orb>()->increaseSpeed = 0.0f;
  Step(0.01f);
  EXPECT_EQ(key.transform.GetPosition(), (Vec3{0.7f, -1.2f, -1.0f}));
}
