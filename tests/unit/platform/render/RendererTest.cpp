/*
 * Checks how the renderer builds a frame: the order of sprites and lights, then the screen passes
 * and the overlay on top of the world. Results are read as pixels from the device, from a saved
 * screenshot, or from the renderer's own lists. Other tests cover a sprite without a picture and a
 * scene without an active camera.
 */
#include <SDL_image.h>

#include "RenderTestSupport.h"
#include "platform/render/Overlay.h"
#include "platform/render/PointLight2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {
class RendererTest : public RenderFixture {
 protected:
  SpriteRenderer* AddSprite(const char* object, const char* sprite, Vec3 at) {
    Object& o = Active().CreateObject(object);
    o.transform.SetPosition(at);
    auto* s = o.AddComponent<SpriteRenderer>();
    s->sprite.name = sprite;
    return s;
  }
};

TEST_F(RendererTest, DrawsBackToFrontByDepthThenCreationOrderThenLights) {
  WriteSprite("red", "#ff0000");
  WriteSprite("green", "#00ff00");
  Object& lamp = Active().CreateObject("Lamp");
  // Created first and farthest away, the lamp would lead the list if it were sorted like a sprite,
  // yet it is expected last.
  lamp.transform.SetPosition({0, 0, 50});
  auto* light = lamp.AddComponent<PointLight2D>();
  SpriteRenderer* nearRed = AddSprite("Near", "red", {0, 0, 0});
  SpriteRenderer* farGreen = AddSprite("Far", "green", {0, 0, 1});
  SpriteRenderer* laterFar = AddSprite("Far later", "red", {0, 0, 1});
  // The camera looks from z = -10, so a larger z is farther away and drawn earlier. The two at z =
  // 1 tie and keep their creation order.
  std::vector<Drawable*> expected{farGreen, laterFar, nearRed, light};
  EXPECT_EQ(Renderer::CollectDrawables(), expected);

  // A lit pixel would have the lamp's colour added and could not be compared with pure red.
  light->enabled = false;
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), (Color{1, 0, 0, 1}));
  nearRed->GetTransform().SetPosition({0, 0, 2});  // now behind both
  laterFar->enabled = false;
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), (Color{0, 1, 0, 1}));
}

TEST_F(RendererTest, OffscreenScreenshotShowsTheSpriteWhereTheCameraPutsIt) {
  WriteSprite("red", "#ff0000");
  AddSprite("Box", "red", {1, 1, 0});  // 1 × 1 unit: pixels 63.6..82.8 across, 67.2..86.4 down
  Draw();
  std::string path = (content / "shot.png").string();
  ASSERT_TRUE(device->Screenshot(path));
  device->Present();

  SDL_Surface* raw = IMG_Load(path.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // RGBA32 stores its bytes as r, g, b, a on every platform, which the lambda below depends on.
  // The loaded file may have another layout.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(shot->w, kWidth);
  ASSERT_EQ(shot->h, kHeight);
  auto at = [&](int x, int y) {
    // Rows are stepped by the pitch in bytes, since a surface may pad them beyond width × 4.
    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
  };
  EXPECT_PRED2(Near, at(73, 77), (Color{1, 0, 0, 1}));
  EXPECT_PRED2(Near, at(65, 69), (Color{1, 0, 0, 1}));
  // This and the next three probes lie just outside the box: past its lower left corner, below it,
  // above it and to its left. A box shifted or flipped vertically would fail here.
  EXPECT_PRED2(Near, at(54, 96), kBackground);
  EXPECT_PRED2(Near, at(73, 90), kBackground);
  EXPECT_PRED2(Near, at(73, 64), kBackground);
  EXPECT_PRED2(Near, at(61, 77), kBackground);
  EXPECT_PRED2(Near, at(5, 5), kBackground);
  SDL_FreeSurface(shot);
}

TEST_F(RendererTest, MissingSpriteIsReportedOnceAndDrawsNothing) {
  AddSprite("Ghost", "nowhere", {0, 0, 0});
  for (int i = 0; i < 3; ++i) Draw();
  int reports = 0;
  // Each matching line adds one, so a failure that was not remembered would count three after
  // three frames.
  for (const std::string& line : Log::Lines()) reports += line.find("nowhere") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_PRED2(Near, Pixel(54, 96), kBackground);
}

// Writes one label per frame and remembers when the screen pass ran.
class Readout : public Component {
 public:
  void OnGUI(Overlay& overlay) override { overlay.Label(10, 20, "60 FPS", 24, {1, 1, 1, 1}); }
};

TEST_F(RendererTest, ScreenPassesAndOverlayComeAfterTheWorld) {
  WriteSprite("red", "#ff0000");
  AddSprite("Box", "red", {0, 0, 0});
  Active().CreateObject("Readout").AddComponent<Readout>();
  Color underPass{};
  // The pass reads the pixel while it runs, so finding red proves that the sprite was already
  // drawn by then.
  Renderer::SetScreenPass("probe", [&](RenderDevice& d) { underPass = d.ReadPixel(54, 96); });
  Draw();
  Draw();
  // The pass holds a reference to the local `underPass`, so it must be gone before the test
  // returns.
  Renderer::RemoveScreenPass("probe");
  EXPECT_PRED2(Near, underPass, (Color{1, 0, 0, 1}));
  ASSERT_EQ(Renderer::LastOverlay().Labels().size(), 1u);  // rebuilt, not piled up
  EXPECT_EQ(Renderer::LastOverlay().Labels()[0].text, "60 FPS");
}

TEST_F(RendererTest, WithoutACameraTheFrameIsBlack) {
  WriteSprite("red", "#ff0000");
  AddSprite("Box", "red", {0, 0, 0});
  // The blue background belongs to the camera, so with it inactive neither that colour nor the box
  // may appear.
  camera->GetObject().SetActive(false);
  Draw();
  EXPECT_PRED2(Near, Pixel(54, 96), (Color{0, 0, 0, 1}));
}
}  // namespace
