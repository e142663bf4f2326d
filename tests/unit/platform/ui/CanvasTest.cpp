/*
 * Checks how a canvas turns screen size into a UI scale, first as a pure function and then through
 * live canvases that read the global screen size.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace {
struct ScaleCase {
  float width, height, match, scale;
};

TEST(Canvas, ScaleBlendsWidthAndHeightOnALogScale) {
  // With w = width / 1080 and h = height / 1920, the scale is w^(1 - match) * h^match: 1080x2340
  // at 0.5 gives sqrt(1.21875) = 1.10397. The match is held to 0..1, so -1 counts as 0 and yields
  // 1, not 1 / 1.21875.
  const ScaleCase cases[] = {
      {1080, 1920, 0.0f, 1.0f},       {1080, 1920, 0.5f, 1.0f},       {1080, 1920, 1.0f, 1.0f},
      {1080, 2340, 0.0f, 1.0f},       {1080, 2340, 1.0f, 1.21875f},   {1080, 2340, 0.5f, 1.1039701f},
      {540, 960, 0.3f, 0.5f},         {2160, 1920, 0.5f, 1.4142135f}, {1080, 1920, 7.0f, 1.0f},
      {1440, 2560, 0.5f, 1.3333334f}, {1080, 2340, -1.0f, 1.0f},
  };
  for (const ScaleCase& c : cases)
    EXPECT_NEAR(Canvas::ScaleFor(c.width, c.height, {1080, 1920}, c.match), c.scale, 1e-5f)
        << c.width << "x" << c.height << " m=" << c.match;
}

TEST(Canvas, DegenerateSizesScaleByOne) {
  EXPECT_FLOAT_EQ(Canvas::ScaleFor(0, 1920, {1080, 1920}, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(Canvas::ScaleFor(1080, 1920, {0, 1920}, 0.5f), 1.0f);
}

TEST(Canvas, ScaleFactorUsesTheScreenAndNestedCanvasesAreNotRoots) {
  SceneManager::Instance().Reset();
  Screen::width = 1080;
  Screen::height = 2340;
  Object& root = SceneManager::Instance().Active().CreateObject("Canvas");
  auto* outer = root.AddComponent<Canvas>();
  outer->matchWidthOrHeight = 1.0f;
  EXPECT_NEAR(outer->ScaleFactor(), 1.21875f, 1e-5f);
  Object& panel = SceneManager::Instance().Active().CreateObject("Panel", &root);
  Object& inner = SceneManager::Instance().Active().CreateObject("Popup", &panel);
  auto* nested = inner.AddComponent<Canvas>();
  EXPECT_TRUE(outer->IsRoot());
  EXPECT_FALSE(nested->IsRoot());
  // The lookup starts at the object itself and climbs: the panel has no canvas and finds its
  // parent's, while the popup finds its own.
  EXPECT_EQ(Canvas::Of(panel), outer);
  EXPECT_EQ(Canvas::Of(inner), nested);
  SceneManager::Instance().Reset();
}
}  // namespace
