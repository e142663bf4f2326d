/*
 * Draws texts on an off-screen device and judges them by the pixels read back and by what each
 * Text reports: its render count, resolved size and wrapped lines. New field values are picked up
 * by the next Draw, so the tests set fields, draw, and only then measure. Sizes are given in
 * reference pixels, and the frame has half as many pixels each way. Two tests go below the
 * component: one paints a texture directly, the other repeats the best-fit search with the font
 * and layout helpers.
 */
#include <algorithm>
#include <cmath>

#include "UiTestSupport.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/backend/FontLibrary.h"
#include "platform/ui/backend/TextLayout.h"
#include "platform/ui/backend/TextTexture.h"

namespace {
class TextTest : public UiFixture {
 protected:
  // The centre (540, 960) is the middle of the 540 x 960 frame once halved, so the default size
  // covers 300 x 100 screen pixels: x 120..420, y 430..530. The scene owns the text; the pointer
  // is only borrowed.
  Text* AddText(const std::string& s, Vec2 size = {600, 200}) {
    Object& o = Widget("Label", {540, 960}, size);
    auto* t = o.AddComponent<Text>();
    t->text = s;
    return t;
  }
  // Counts lit pixels of the frame inside the text's rectangle.
  int LitPixels(const Text& t) const {
    ScreenRect r = t.Rect();
    int lit = 0;
    // Every second pixel in both directions is sampled, so the result is about a quarter of the
    // lit area. The rectangle's y counts from the bottom while ReadPixel counts rows from the top,
    // hence kHeight - 1 - y. Red alone decides, which works against the black background.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2)
        lit += device->ReadPixel(x, kHeight - 1 - y).r > 0.5f;
    return lit;
  }
};

TEST_F(TextTest, SameTextEveryFrameRendersOnce) {
  Text* t = AddText("Level 7");
  for (int i = 0; i < 5; ++i) {
    // Assigning an equal string must not count as a change.
    t->text = "Level 7";
    Draw();
  }
  EXPECT_EQ(t->RenderCount(), 1);
  t->color = {1, 0, 0, 1};  // colour is a tint, not a new picture
  Draw();
  EXPECT_EQ(t->RenderCount(), 1);
  t->text = "Level 8";
  Draw();
  // The second Draw shows that the new text is rendered once and then reused: the count stops at
  // 2.
  Draw();
  EXPECT_EQ(t->RenderCount(), 2);
  t->fontSize = 20;
  Draw();
  EXPECT_EQ(t->RenderCount(), 3);
}

TEST_F(TextTest, DrawsGlyphsInsideItsRectangle) {
  Text* t = AddText("Tapway");
  t->fontSize = 80;
  Draw();
  int lit = LitPixels(*t);
  EXPECT_GT(lit, 50);
  // An emptied text must not leave its previous picture on the screen.
  t->text.clear();
  Draw();
  EXPECT_EQ(LitPixels(*t), 0);
}

TEST_F(TextTest, TurnedTextDrawsUpsideDownAboutItsPivot) {
  Text* t = AddText("Clear", {800, 200});  // screen x 70..470
  t->fontSize = 80;
  t->alignment = TextAnchor::MiddleLeft;
  // Uses the same step of 2 and the same rows as LitPixels, but stops at the centre, x 270. Both
  // counts therefore visit the same pixels, and equality means that no ink lies in the right half.
  auto inkLeftOfCentre = [&] {
    int left = 0;
    for (int x = 70; x < 270; x += 2)
      for (int y = 430; y < 530; y += 2) left += device->ReadPixel(x, kHeight - 1 - y).r > 0.5f;
    return left;
  };
  Draw();
  int before = LitPixels(*t);
  EXPECT_EQ(inkLeftOfCentre(), before);
  t->GetObject().transform.SetLocalRotation(180);
  Draw();
  EXPECT_EQ(inkLeftOfCentre(), 0);  // the left-aligned word now ends at the right edge
  // The half turn maps the rectangle onto itself, but the sampling grid now hits other pixels of
  // the glyphs, so the count may differ by a tenth.
  EXPECT_NEAR(LitPixels(*t), before, before / 10);
}

// A text wholly outside what is drawn (off the screen, down a scrolled list) is laid out but not
// rasterised until some of it comes into view; then it looks as if it had been drawn all along.
TEST_F(TextTest, RasterisedOnlyOnceSomeOfItIsInView) {
  auto centred = [&](Vec2 centre) {
    Text* t = AddText("Level 7");
    t->alignment = TextAnchor::MiddleCenter;
    t->GetComponent<UIRect>()->anchoredPosition = centre;
    return t;
  };
  const Vec2 middle{540, 960};  // reference pixels; the screen is 1080 x 1920 of them
  Text* reference = centred(middle);
  Draw();
  const int lit = LitPixels(*reference);
  ASSERT_GT(lit, 50);
  // Hidden, or its pixels would be counted together with those of the texts later moved to the
  // same place.
  reference->GetObject().SetActive(false);
  // Each text is 600 x 200, so it reaches 300 sideways and 100 up and down from its centre. At x
  // -700 it spans -1000..-400, wholly outside; at x 0 it spans -300..300, and the visible half is
  // enough to need the picture.
  const struct {
    const char* where;
    Vec2 centre;
    int renders;
  } cases[] = {{"left of the screen", {-700, 960}, 0}, {"right of it", {1780, 960}, 0},
               {"above it", {540, 2300}, 0},           {"below it", {540, -300}, 0},
               {"across its left edge", {0, 960}, 1},  {"across its top edge", {540, 1920}, 1}};
  for (const auto& c : cases) {
    Text* t = centred(c.centre);
    Draw();
    EXPECT_EQ(t->RenderCount(), c.renders) << c.where;
    EXPECT_EQ(t->Lines().size(), 1u) << c.where << ": laid out all the same";
    // Once in the middle, a text that had no picture gets its first, and one that was partly
    // visible keeps the one it has, so the count is 1 for both.
    t->GetComponent<UIRect>()->anchoredPosition = middle;
    Draw();
    EXPECT_EQ(t->RenderCount(), 1) << c.where;
    EXPECT_EQ(LitPixels(*t), lit) << c.where;
    t->GetObject().SetActive(false);
  }
}

// On the software renderer a text's picture is painted straight into its texture's own pixels
// (RGBA bytes), not into a picture that is then copied.
TEST_F(TextTest, PictureIsPaintedStraightIntoItsTexture) {
  SDL_Texture* t = TextTexture::Create(device->Backend().renderer, 3, 2, [](SDL_Surface* out) {
    // SDL_FillRect stores the colour with its alpha and does not blend, so the picture is
    // transparent white except for the pixel at (1, 1), which has alpha 128.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    SDL_Rect one{1, 1, 1, 1};
    SDL_FillRect(out, &one, SDL_MapRGBA(out->format, 255, 255, 255, 128));
  });
  ASSERT_NE(t, nullptr);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(t, &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
  void* pixels = nullptr;
  int pitch = 0;
  // SDL locks only streaming textures, so success also shows how the texture was created. The
  // pitch is the length of a row in bytes and may exceed 3 * 4, so rows are stepped by it.
  ASSERT_EQ(SDL_LockTexture(t, nullptr, &pixels, &pitch), 0) << SDL_GetError();
  const auto* row = static_cast<const Uint8*>(pixels) + pitch;  // the second row
  const Uint8 clear[4] = {255, 255, 255, 0}, half[4] = {255, 255, 255, 128};
  EXPECT_TRUE(std::equal(clear, clear + 4, row));
  EXPECT_TRUE(std::equal(half, half + 4, row + 4));
  SDL_UnlockTexture(t);
  SDL_DestroyTexture(t);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  Text* shortText = AddText("Go", {600, 200});
  shortText->bestFit = true;
  shortText->minSize = 10;
  shortText->maxSize = 60;
  Text* longText = AddText("A much longer line of words that must wrap inside a small box", {300, 120});
  longText->bestFit = true;
  longText->minSize = 10;
  longText->maxSize = 60;
  // One long word in a box of 20 x 10 screen pixels: no size fits, so the minimum must be used
  // although the text overflows.
  Text* hopeless = AddText("Unbreakablewordthatneverfitsanywhere", {40, 20});
  hopeless->bestFit = true;
  hopeless->minSize = 12;
  hopeless->maxSize = 60;
  Draw();
  EXPECT_EQ(shortText->ResolvedSize(), 60);
  EXPECT_LT(longText->ResolvedSize(), 60);
  EXPECT_GT(longText->ResolvedSize(), 10);
  EXPECT_GT(longText->Lines().size(), 1u);
  EXPECT_EQ(hopeless->ResolvedSize(), 12);  // never below the minimum
}

// The largest size whose wrapped lines fit the box, every size from the largest down measured in full.
int LargestFittingSize(const std::string& text, int width, int height, int minSize, int maxSize, float unit) {
  // Going down, the first size that fits is the largest. With a unit of 0.5, sizes 15 and 16 both
  // round to an 8 pixel font, and 16 is returned. The minimum is returned unmeasured when nothing
  // above it fits.
  for (int size = maxSize; size > minSize; --size) {
    TTF_Font* font = FontLibrary::Instance().Get(static_cast<int>(std::lround(size * unit)));
    std::vector<std::string> lines = TextLayout::Wrap(font, text, width);
    // Three lines take two line steps plus one full font height, since nothing follows the last
    // line.
    int tall = TextLayout::LineStep(font, 1.0f) * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(font);
    if (TextLayout::WidestLine(font, lines) <= width && tall <= height) return size;
  }
  return minSize;
}

TEST_F(TextTest, BestFitChoosesAsIfEverySizeWereMeasured) {
  struct Case {
    const char* text;
    Vec2 box;
  };
  const Case cases[] = {{"Shop", {600, 100}},
                        {"Single-Player", {300, 100}},
                        {"two\nparagraphs", {600, 150}},
                        {"a closing break\n", {600, 90}},
                        {"\n\nthird", {600, 200}},
                        {"words enough to wrap onto a second and a third line", {400, 160}}};
  for (const Case& c : cases) {
    Text* t = AddText(c.text, c.box);
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 90;
    Draw();
    float unit = t->GetComponent<UIRect>()->UnitScale();
    // The box is measured in screen pixels, as the fonts are, while the size compared is in
    // reference units; the unit passed along joins the two.
    ScreenRect r = t->Rect();
    EXPECT_EQ(t->ResolvedSize(), LargestFittingSize(c.text, static_cast<int>(std::lround(r.width)),
                                                    static_cast<int>(std::lround(r.height)), 10, 90, unit))
        << c.text;
    t->GetObject().SetActive(false);
  }
}

TEST_F(TextTest, WrapsAtTheRectangleWidthAndKeepsLineBreaks) {
  Text* t = AddText("one two three four five six seven eight", {200, 400});
  t->fontSize = 40;
  Draw();
  EXPECT_GT(t->Lines().size(), 2u);
  // Both words have room on one line each, so exactly two lines come from the break itself, and
  // the break character is not part of the second.
  t->text = "first\nsecond";
  Draw();
  ASSERT_EQ(t->Lines().size(), 2u);
  EXPECT_EQ(t->Lines()[1], "second");
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
  const TextAnchor anchors[] = {TextAnchor::UpperLeft, TextAnchor::LowerRight};
  Text* t = AddText("I", {600, 400});  // rect x 120..420, y 380..580 on screen
  t->fontSize = 60;
  for (TextAnchor a : anchors) {
    t->alignment = a;
    Draw();
    // Lit pixels only in the quarter of the rectangle the anchor names.
    bool upperLeft = a == TextAnchor::UpperLeft;
    int litLeftTop = 0, litRightBottom = 0;
    for (int y = 380; y < 580; ++y)
      for (int x = 120; x < 420; ++x) {
        // Here y counts from the bottom, so y >= 480 is the upper half and x < 270 the left one.
        // Every pixel is read, because a single "I" is thin.
        if (device->ReadPixel(x, kHeight - 1 - y).r < 0.5f) continue;
        if (x < 270 && y >= 480) ++litLeftTop;
        if (x >= 270 && y < 480) ++litRightBottom;
      }
    EXPECT_EQ(litLeftTop > 0, upperLeft);
    EXPECT_EQ(litRightBottom > 0, !upperLeft);
  }
}
}  // namespace
