/*
 * Draws sprites to a small screen and probes single pixels, or asks the renderer for its bounds
 * and visibility, to pin down flip, rotation, scale, tint and alpha. A test writes a picture with
 * WriteSprite, then AddSprite makes an object whose renderer refers to that picture by the same
 * name. Pixels show the last Draw, so a change must be drawn again before it is probed.
 */
#include "RenderTestSupport.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class SpriteRendererTest : public RenderFixture {
 protected:
  SpriteRenderer* AddSprite(const char* name, Vec3 at, float size = 2.0f) {
    Object& o = Active().CreateObject(name);
    o.transform.SetPosition(at);
    auto* s = o.AddComponent<SpriteRenderer>();
    s->sprite.name = name;
    s->width = s->height = size;
    return s;
  }
};

// The picture: left half red, right half green, 2 × 2 units at the origin
// (38.4 pixels across the screen centre at 54, 96).
struct Pose {
  const char* what;
  bool flipX;
  float rotation;
  Vec3 scale;
  Color left;  // probe half a unit left of the centre, a little above it
  Color top;   // probe half a unit above the centre, just left of the middle line
};

TEST_F(SpriteRendererTest, FlipScaleAndRotationTurnThePicture) {
  WriteSprite("halves", "#ff0000", "#00ff00");
  SpriteRenderer* s = AddSprite("halves", {0, 0, 0});
  const Pose poses[] = {
      {"plain", false, 0.0f, {1, 1, 1}, kRed, kRed},
      {"flipX", true, 0.0f, {1, 1, 1}, kGreen, kGreen},
      {"mirrored by scale", false, 0.0f, {-1, 1, 1}, kGreen, kGreen},
      {"flipX undoes a mirroring scale", true, 0.0f, {-1, 1, 1}, kRed, kRed},
      {"quarter turn anticlockwise", false, 90.0f, {1, 1, 1}, kGreen, kGreen},
  };
  // Each pass sets flip, rotation and scale together, so no pose inherits from the one before. In
  // the quarter turn the left probe, 10 pixels left and 6 up, maps back to 6 right and 10 up in
  // the unturned picture, hence green.
  for (const Pose& p : poses) {
    s->flipX = p.flipX;
    s->GetTransform().SetRotation(p.rotation);
    s->GetTransform().SetLocalScale(p.scale);
    Draw();
    EXPECT_PRED2(Near, Pixel(44, 90), p.left) << p.what;
    EXPECT_PRED2(Near, Pixel(52, 86), p.top) << p.what;
  }
}

TEST_F(SpriteRendererTest, TintMultipliesAndAlphaBlendsWithTheBackground) {
  WriteSprite("white", "#ffffff");
  SpriteRenderer* s = AddSprite("white", {0, 0, 0});
  s->color = {1.0f, 1.0f, 0.0f, 1.0f};
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), (Color{1, 1, 0, 1}));
  s->color = {1.0f, 0.0f, 0.0f, 0.5f};
  Draw();
  // Half of the red tint plus half of the background: the blue 0.5 comes from what lies behind the
  // sprite.
  EXPECT_PRED3(NearWithin, Pixel(54, 96), (Color{0.5f, 0, 0.5f, 1}), 0.03f);
}

TEST_F(SpriteRendererTest, BoundsCoverTheTurnedScaledPicture) {
  WriteSprite("box", "#ff0000");
  SpriteRenderer* s = AddSprite("box", {1, 2, 0});
  s->width = 2.0f;
  s->height = 1.0f;
  s->GetTransform().SetLocalScale({2, 1, 1});
  WorldBounds b = s->Bounds();
  // Scale doubles the width to 4, so the left edge is 1 - 2 = -1 and the top is 2 + 0.5 = 2.5.
  EXPECT_NEAR(b.min.x, -1.0f, 1e-5f);
  EXPECT_NEAR(b.max.y, 2.5f, 1e-5f);
  s->GetTransform().SetRotation(90.0f);
  b = s->Bounds();
  // Turned, the box is 1 wide and 4 tall: 1 - 0.5 = 0.5 and 2 + 2 = 4.
  EXPECT_NEAR(b.min.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.max.y, 4.0f, 1e-5f);
}

TEST_F(SpriteRendererTest, VisibleOnlyWhenEnabledActiveAndOnScreen) {
  WriteSprite("box", "#ff0000");
  SpriteRenderer* s = AddSprite("box", {0, 0, 0});
  EXPECT_TRUE(s->IsVisible());
  s->GetTransform().SetPosition({3.7f, 0, 0});  // left edge at 2.7: still inside the 2.8125 half-width
  EXPECT_TRUE(s->IsVisible());
  s->GetTransform().SetPosition({3.9f, 0, 0});
  EXPECT_FALSE(s->IsVisible());
  s->GetTransform().SetPosition({0, 0, 0});
  s->enabled = false;
  EXPECT_FALSE(s->IsVisible());
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), kBackground);
  // Enabled again first, so that only the inactive object can hide the sprite.
  s->enabled = true;
  s->GetObject().SetActive(false);
  EXPECT_FALSE(s->IsVisible());
}
}  // namespace
