// The effects in drawn off-screen frames: a light brightens the playfield
// around it, and every element kind has a shadow down-left of it. The same
// fixture is drawn with and without effects; the frames differ only there.
#include <algorithm>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/PointLight2D.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/backend/RenderBackend.h"

namespace {
struct Sample {
  Vec2 world;
  Color colour;
};

class EffectsScreenTest : public SceneTest {
 protected:
  EffectsScreenTest() { drawing = true; }

  // Three frames of the shadow fixture; with `lights` off every light is switched off first.
  void Draw(bool shadows, bool lights) {
    Bootstrap("EffectsShadowLevel");
    GameSettings::shadow = shadows;
    Load("EffectsShadowLevel");
    for (int i = 0; i < 3; ++i) {
      if (!lights)
        SceneManager::Instance().ForEachActiveComponent([](Component& c) {
          if (auto* l = dynamic_cast<PointLight2D*>(&c)) l->enabled = false;
        });
      RunFrames(1);
    }
  }
  // The drawn colours on a grid of `step` world units over a box of half size `half` about `centre`.
  static std::vector<Sample> Grid(Vec2 centre, float half, float step) {
    RenderDevice* device = RenderDevice::Current();
    int w = device->Width(), h = device->Height();
    std::vector<Uint8> frame(static_cast<size_t>(w) * h * 4);
    SDL_RenderReadPixels(device->Backend().renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), w * 4);
    std::vector<Sample> out;
    const Camera* camera = Camera::Main();
    int n = static_cast<int>(2.0f * half / step + 0.5f);
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        Vec2 at{centre.x - half + i * step, centre.y - half + j * step};
        Vec3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
        int px = std::clamp(static_cast<int>(s.x), 0, w - 1);
        int py = std::clamp(h - 1 - static_cast<int>(s.y), 0, h - 1);
        const Uint8* p = &frame[(static_cast<size_t>(py) * w + px) * 4];
        out.push_back({at, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f}});
      }
    return out;
  }
  static float Brightness(Color c) { return c.r + c.g + c.b; }
};

// Each element kind's box, from the fixture; a shadow shows as pixels darker
// than the same frame drawn without shadows, all of them down or left of the centre.
TEST_F(EffectsScreenTest, EveryElementKindHasAShadowDownLeftOfIt) {
  struct Element {
    const char* kind;
    Vec2 at;
  };
  const Element elements[] = {
      {"tap sign", {-1.5f, 2.8f}},   {"sticky sign", {0.0f, 2.8f}}, {"swipe sign", {1.5f, 2.8f}},
      {"moving sign", {0.0f, 1.3f}}, {"top", {-1.4f, -0.3f}},       {"moving top", {1.4f, -0.3f}},
      {"teleporter", {0.0f, -1.8f}}, {"enemy", {-1.3f, -2.9f}},     {"obstacle", {1.4f, -2.9f}}};
  Draw(true, true);
  std::vector<std::vector<Sample>> with;
  for (const Element& e : elements) with.push_back(Grid(e.at, 0.6f, 0.01f));
  Draw(false, true);
  for (size_t i = 0; i < std::size(elements); ++i) {
    std::vector<Sample> without = Grid(elements[i].at, 0.6f, 0.01f);
    int darker = 0, upRight = 0;
    for (size_t k = 0; k < without.size(); ++k) {
      if (Brightness(with[i][k].colour) >= Brightness(without[k].colour) - 0.05f) continue;
      ++darker;
      Vec2 d = without[k].world - elements[i].at;
      if (d.x > 0.15f && d.y > 0.15f) ++upRight;
    }
    EXPECT_GT(darker, 40) << elements[i].kind << ": no shadow found";
    EXPECT_LT(upRight, darker / 10) << elements[i].kind << ": the shadow is not down-left";
  }
}

TEST_F(EffectsScreenTest, LightsBrightenThePlayfieldMostAtTheirCentre) {
  const Vec2 light{1.3f, -1.6f};  // the fixture's second light, still within a step of its start
  Draw(true, false);
  std::vector<Sample> dark = Grid(light, 1.0f, 0.25f);
  Draw(true, true);
  std::vector<Sample> lit = Grid(light, 1.0f, 0.25f);
  float centreGain = 0, rimGain = 0;
  int brighter = 0;
  for (size_t k = 0; k < lit.size(); ++k) {
    float gain = Brightness(lit[k].colour) - Brightness(dark[k].colour);
    EXPECT_GE(gain, -1e-3f) << "a light never darkens";
    brighter += gain > 0.02f;
    float d = (lit[k].world - light).Length();
    if (d < 0.1f) centreGain = gain;
    if (d > 0.95f && d < 1.05f) rimGain = std::max(rimGain, gain);
  }
  EXPECT_GT(centreGain, 0.15f) << "the glow's centre";
  EXPECT_LT(rimGain, centreGain / 2) << "soft towards the rim";
  EXPECT_GT(brighter, 15);
  Color centre = lit[lit.size() / 2].colour;
  EXPECT_GT(centre.r, 0.95f);
}
}  // namespace
