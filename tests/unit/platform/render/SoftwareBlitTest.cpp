// The CPU's own copies must look exactly like SDL's: the same picture drawn
// both ways, with every kind of pixel and tint, lands on the same bytes, but for
// rounding: SDL's blend truncates with shifts and comes out up to 3 lower.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/backend/SoftwareBlit.h"
#include "platform/render/backend/TextureDraw.h"

namespace {
// A software renderer drawing into `target`, with `picture` as a blended texture; `ours`
// gives the copies to SoftwareBlit. Finish frees all but the target and hands it back.
struct Stage {
  SDL_Surface* target;
  SDL_Surface* picture;
  SDL_Renderer* renderer;
  SDL_Texture* texture;

  // Members are initialised in the order they are declared, so the renderer exists before the
  // texture that is made from it. Keep the fields in that order.
  Stage(SDL_Surface* target, SDL_Surface* picture, bool ours)
      : target(target),
        picture(picture),
        renderer(SDL_CreateSoftwareRenderer(target)),
        texture(SDL_CreateTextureFromSurface(renderer, picture)) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!ours) return;
    SoftwareBlit::SetTarget(renderer, target);
    SoftwareBlit::AttachPixels(texture, picture);
  }
  SDL_Surface* Finish() {
    // The order matters. Queued draws must reach the target before the renderer goes, and the
    // texture is destroyed before the renderer that owns it. The picture's pixels are released
    // from SoftwareBlit before the surface holding them is freed.
    SDL_RenderFlush(renderer);
    SoftwareBlit::ForgetTarget(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SoftwareBlit::ReleasePixels(picture);
    SDL_FreeSurface(picture);
    return target;
  }
};

// The colour is written as 0xAARRGGBB to match the surface format. The caller owns the surface.
SDL_Surface* Plain(int w, int h, Uint32 colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, colour);
  return s;
}

struct Case {
  const char* name;
  SDL_Color tint;
  Uint8 alphaMod;
  SDL_RendererFlip flip;
  int x, y;  // may stick out of the target
};

class SoftwareBlitTest : public ::testing::TestWithParam<Case> {
 protected:
  static constexpr int kSize = 24;
  static constexpr int kPicture = 10;

  // A picture with opaque, clear and half-clear pixels in several colours, in runs of 1 to 5.
  static SDL_Surface* Picture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPicture, kPicture, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(s->pixels);
    const Uint8 alphas[] = {255, 255, 255, 0, 128, 255, 1, 254, 255, 255, 64};
    for (int i = 0; i < kPicture * kPicture; ++i) {
      // The index moves through the table in steps of 2 or 3 and wraps at 11: pixel 1 takes entry
      // 2 (255), pixel 2 entry 4 (128) and pixel 6 entry 14 % 11 = 3 (0). Being unsigned, `a` can
      // be shifted by 24 without overflowing an int.
      Uint32 a = alphas[(i * 7 / 3) % 11];
      // Each channel wraps within 0 to 255 and so cannot spill into its neighbour. Pixel 3 has
      // alpha 254, red 111, green 273 % 256 = 17 and blue 255 - 39 = 216, which packs to
      // 0xfe6f11d8.
      p[i] = (a << 24) | ((i * 37 % 256) << 16) | ((i * 91 % 256) << 8) | (255 - i * 13 % 256);
    }
    return s;
  }

  // Draws the picture onto a striped, partly clear background; `ours` attaches its pixels.
  static SDL_Surface* Draw(const Case& c, bool ours) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* t = static_cast<Uint32*>(target->pixels);
    // Every third pixel is half clear, so blending onto a partly clear target is tested too.
    // Adding i, at most 575, varies blue and green but never carries into red or alpha.
    for (int i = 0; i < kSize * kSize; ++i) t[i] = (i % 3 ? 0xff204060u : 0x80a0c0e0u) + i;
    Stage stage(target, Picture(), ours);
    SDL_SetTextureColorMod(stage.texture, c.tint.r, c.tint.g, c.tint.b);
    // The opacity comes from alphaMod alone; the alpha inside `tint` is not used.
    SDL_SetTextureAlphaMod(stage.texture, c.alphaMod);
    SDL_FRect dst{static_cast<float>(c.x), static_cast<float>(c.y), kPicture, kPicture};
    TextureDraw::Copy(stage.renderer, stage.texture, dst, 0.0, nullptr, c.flip);
    return stage.Finish();
  }
};

TEST_P(SoftwareBlitTest, MatchesSdlsOwnCopy) {
  const Case& c = GetParam();
  SDL_Surface* sdl = Draw(c, false);
  SDL_Surface* ours = Draw(c, true);
  const auto* a = static_cast<const Uint8*>(sdl->pixels);
  const auto* b = static_cast<const Uint8*>(ours->pixels);
  // `where` is a byte index, so 10 means byte 2 of pixel 2. It stays -1 when the pictures are
  // identical, but the message that divides it is printed only after a difference above 3 has set
  // it.
  int worst = 0, where = -1;
  for (int i = 0; i < kSize * kSize * 4; ++i)
    if (std::abs(a[i] - b[i]) > worst) worst = std::abs(a[i] - b[i]), where = i;
  EXPECT_LE(worst, 3) << c.name << ": byte " << where % 4 << " of pixel " << where / 4 << " is "
                      << int(b[where]) << ", SDL draws " << int(a[where]);
  SDL_FreeSurface(sdl);
  SDL_FreeSurface(ours);
}

// The last two cases test clipping. At (-4, -7) only 6 × 3 pixels of the picture fall on the
// target, and at (19, 17) only 5 × 7, so the copy must skip source pixels as well as stop early.
INSTANTIATE_TEST_SUITE_P(
    Tints, SoftwareBlitTest,
    ::testing::Values(Case{"plain", {255, 255, 255, 255}, 255, SDL_FLIP_NONE, 3, 5},
                      Case{"colour tint", {90, 200, 255, 255}, 255, SDL_FLIP_NONE, 3, 5},
                      Case{"alpha tint", {255, 255, 255, 255}, 140, SDL_FLIP_NONE, 3, 5},
                      Case{"both", {10, 250, 128, 255}, 77, SDL_FLIP_NONE, 3, 5},
                      Case{"flipped",
                           {255, 255, 255, 255},
                           255,
                           static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL),
                           3,
                           5},
                      Case{"over the top left", {255, 255, 255, 255}, 255, SDL_FLIP_NONE, -4, -7},
                      Case{"over the bottom right", {200, 255, 255, 255}, 200, SDL_FLIP_HORIZONTAL, 19, 17}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in the names of parameterised
      // tests, so spaces are replaced.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });
}  // namespace

namespace {
// A turned copy: at right angles SDL turns pictures exactly, so ours must land on the same pixels.
struct TurnCase {
  const char* name;
  double degrees;
  SDL_RendererFlip flip;
  float scale;                   // the box drawn into, against the picture's size
  bool quarterPath = false;      // through the game's draw call, which keeps turned pixels for 1:1 copies
  SDL_FPoint pivot{0.5f, 0.5f};  // of the box
};

class SoftwareBlitTurnTest : public ::testing::TestWithParam<TurnCase> {};

SDL_Surface* DrawTurned(const TurnCase& c, bool ours) {
  constexpr int kSize = 40, kW = 10, kH = 6;
  SDL_Surface* picture = Plain(kW, kH, 0);
  auto* p = static_cast<Uint32*>(picture->pixels);
  // The colours rise by 4111 per pixel, and 59 × 4111 = 242549 stays below the modulus, so all 60
  // differ and a wrong turn or flip shows. Every fourth pixel is half clear, to include blending.
  for (int i = 0; i < kW * kH; ++i) p[i] = (i % 4 == 3 ? 0x80000000u : 0xff000000u) | (i * 4111 % 0xffffff);
  Stage stage(Plain(kSize, kSize, 0xff336699u), picture, ours);
  SDL_FRect dst{12, 15, kW * c.scale, kH * c.scale};
  // The centre is measured from the box's own corner, as SDL expects: a pivot of (0.2, 1) on the
  // 10 × 6 box gives (2, 6).
  SDL_FPoint centre{dst.w * c.pivot.x, dst.h * c.pivot.y};
  // The reference calls SDL directly, so nothing of the game's drawing code can affect it.
  // CopyTurned is also checked for returning true, which the route through TextureDraw::Copy
  // cannot show.
  if (!ours)
    SDL_RenderCopyExF(stage.renderer, stage.texture, nullptr, &dst, c.degrees, &centre, c.flip);
  else if (c.quarterPath)
    TextureDraw::Copy(stage.renderer, stage.texture, dst, c.degrees, &centre, c.flip);
  else
    EXPECT_TRUE(SoftwareBlit::CopyTurned(stage.renderer, stage.texture, dst, c.degrees, centre, c.flip));
  return stage.Finish();
}

TEST_P(SoftwareBlitTurnTest, LandsWhereSdlTurnsIt) {
  const TurnCase& c = GetParam();
  SDL_Surface* sdl = DrawTurned(c, false);
  SDL_Surface* ours = DrawTurned(c, true);
  const auto* a = static_cast<const Uint32*>(sdl->pixels);
  const auto* b = static_cast<const Uint32*>(ours->pixels);
  int differing = 0, first = -1;
  for (int i = 0; i < sdl->w * sdl->h; ++i) {
    bool same = true;
    // Channels are compared one by one, alpha included, with the same rounding allowance of 3 as
    // the straight copies. Comparing whole pixels would let a small difference in a high channel
    // look huge.
    for (int shift = 0; shift < 32; shift += 8)
      same = same && std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)) <= 3;
    // The increment runs only for a differing pixel, so this counts all of them and keeps the
    // index of the first.
    if (!same && differing++ == 0) first = i;
  }
  EXPECT_EQ(differing, 0) << c.name << ": " << differing << " differ, first at x " << first % sdl->w << ", y "
                          << first / sdl->w;
  SDL_FreeSurface(sdl);
  SDL_FreeSurface(ours);
}

// The kept cases include -90 and -180 degrees, so negative angles must land on the same quarter
// turns as their positive equals.
INSTANTIATE_TEST_SUITE_P(
    RightAngles, SoftwareBlitTurnTest,
    ::testing::Values(TurnCase{"quarter", 90, SDL_FLIP_NONE, 1},
                      TurnCase{"half_mirrored", 180, SDL_FLIP_HORIZONTAL, 1},
                      TurnCase{"three_quarters_flipped", 270, SDL_FLIP_VERTICAL, 1},
                      TurnCase{"kept_quarter", 90, SDL_FLIP_NONE, 1, true},
                      TurnCase{"kept_half_mirrored", -180, SDL_FLIP_HORIZONTAL, 1, true},
                      TurnCase{"kept_back_quarter_flipped", -90, SDL_FLIP_VERTICAL, 1, true},
                      TurnCase{"kept_quarter_off_centre", 90, SDL_FLIP_NONE, 1, true, {0.2f, 1.0f}},
                      TurnCase{
                          "kept_three_quarters_off_centre", 270, SDL_FLIP_HORIZONTAL, 1, true, {1.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
// At any angle, a flipped copy must look exactly like the mirrored picture copied unflipped.
SDL_Surface* DrawAtAngle(bool mirroredPicture, SDL_RendererFlip flip, double degrees) {
  constexpr int kSize = 48, kW = 13, kH = 9;
  SDL_Surface* picture = Plain(kW, kH, 0);
  auto* p = static_cast<Uint32*>(picture->pixels);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The mirroring happens either here, in the pixels, or in the copy's flip argument, never in
      // both. With a horizontal flip, column 0 of the mirrored picture takes column 12 of the
      // plain one.
      int sx = mirroredPicture && (flip & SDL_FLIP_HORIZONTAL) ? kW - 1 - x : x;
      int sy = mirroredPicture && (flip & SDL_FLIP_VERTICAL) ? kH - 1 - y : y;
      // Colour and alpha depend on the source position, so a pixel keeps both when it moves. With
      // both flips, (0, 0) takes pixel 8 × 13 + 12 = 116.
      int i = sy * kW + sx;
      p[y * kW + x] = (i % 5 == 4 ? 0x60000000u : 0xff000000u) | (i * 7919 % 0xffffff);
    }
  Stage stage(Plain(kSize, kSize, 0xff336699u), picture, true);
  // A fractional corner and a box of 22.1 × 15.3 put sample points between whole pixels, where a
  // flip that rounds the other way would pick a different source pixel.
  SDL_FRect dst{14.3f, 17.8f, kW * 1.7f, kH * 1.7f};
  EXPECT_TRUE(SoftwareBlit::CopyTurned(stage.renderer, stage.texture, dst, degrees, {dst.w / 2, dst.h / 2},
                                       mirroredPicture ? SDL_FLIP_NONE : flip));
  return stage.Finish();
}

TEST(SoftwareBlitTurn, FlippedAtAnyAngleIsTheMirroredPicture) {
  const SDL_RendererFlip flips[] = {SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
                                    static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};
  for (SDL_RendererFlip flip : flips)
    for (double degrees : {17.0, 133.0, -61.5}) {
      SDL_Surface* flipped = DrawAtAngle(false, flip, degrees);
      SDL_Surface* mirrored = DrawAtAngle(true, flip, degrees);
      int differing = 0;
      // No tolerance is needed, as both pictures go through CopyTurned with the same box and
      // angle.
      for (int i = 0; i < flipped->w * flipped->h; ++i)
        differing +=
            static_cast<const Uint32*>(flipped->pixels)[i] != static_cast<const Uint32*>(mirrored->pixels)[i];
      EXPECT_EQ(differing, 0) << "flip " << flip << " at " << degrees << " degrees";
      SDL_FreeSurface(flipped);
      SDL_FreeSurface(mirrored);
    }
}
}  // namespace

namespace {
// A text's picture: a streaming texture of RGBA bytes, which SoftwareBlit reads in place.
struct TextStage {
  SDL_Surface* target;
  SDL_Renderer* renderer;
  SDL_Texture* texture;

  TextStage(SDL_Surface* target, int w, int h, const Uint8* rgba, bool ours)
      : target(target),
        renderer(SDL_CreateSoftwareRenderer(target)),
        texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h)) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    for (int y = 0; y < h; ++y) std::copy(rgba + y * w * 4, rgba + (y + 1) * w * 4, static_cast<Uint8*>(pixels) + y * pitch);
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (ours) SoftwareBlit::SetTarget(renderer, target);
  }
  SDL_Surface* Draw(SDL_Color tint, float x, float y) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    TextureDraw::Copy(renderer, texture, {x, y, static_cast<float>(w), static_cast<float>(h)});
    SDL_RenderFlush(renderer);
    SoftwareBlit::ForgetTarget(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return target;
  }
};

// Worked by hand from SDL's two blends of RGBA onto ARGB. Untinted: each channel moves
// (src − dst)·a/256 of the way, floored, alpha a + dst·(255 − a)/256. Tinted: the tint, then
// premultiplied, then src + dst·(255 − a)/255, every division rounded down.
TEST(SoftwareBlitText, BlendsAsSdlsBlitterWorkedByHand) {
  struct TextCase {
    const char* name;
    Uint8 rgba[4];
    SDL_Color tint;
    Uint32 expected;  // on 0xff204060
  } cases[] = {
      {"partly clear, untinted", {200, 100, 50, 100}, {255, 255, 255, 255}, 0xfe614e4eu},
      {"opaque, untinted", {200, 100, 50, 255}, {255, 255, 255, 255}, 0xffc86432u},
      {"clear, untinted", {200, 100, 50, 0}, {255, 255, 255, 255}, 0xff204060u},
      {"opaque, colour tint", {200, 100, 50, 255}, {255, 128, 0, 255}, 0xffc83200u},
      {"opaque, alpha tint", {200, 100, 50, 255}, {255, 255, 255, 128}, 0xff735148u},
  };
  for (const TextCase& c : cases) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(target, nullptr, 0xff204060u);
    TextStage(target, 1, 1, c.rgba, true).Draw(c.tint, 1, 0);
    const auto* p = static_cast<const Uint32*>(target->pixels);
    EXPECT_EQ(p[1], c.expected) << c.name << ": got " << std::hex << p[1];
    EXPECT_EQ(p[0], 0xff204060u) << c.name << ": the pixel beside it is left alone";
    EXPECT_EQ(p[2], 0xff204060u) << c.name << ": the pixel beside it is left alone";
    SDL_FreeSurface(target);
  }
}

// Every alpha against every kind of background, with and without tints, partly off the target:
// the same bytes as SDL's own copy.
TEST(SoftwareBlitText, LandsOnTheBytesSdlDraws) {
  constexpr int kW = 19, kH = 7, kSize = 24;
  Uint8 rgba[kW * kH * 4];
  for (int i = 0; i < kW * kH; ++i) {
    rgba[i * 4] = static_cast<Uint8>(i * 37);
    rgba[i * 4 + 1] = static_cast<Uint8>(i * 91 + 5);
    rgba[i * 4 + 2] = static_cast<Uint8>(255 - i * 13);
    rgba[i * 4 + 3] = static_cast<Uint8>(i % 9 == 0 ? 0 : i % 9 == 1 ? 255 : i * 53);
  }
  const SDL_Color tints[] = {{255, 255, 255, 255}, {90, 200, 255, 255}, {255, 255, 255, 140}, {10, 250, 128, 77}};
  const SDL_Point places[] = {{3, 5}, {-6, -2}, {12, 20}};
  for (SDL_Color tint : tints)
    for (SDL_Point at : places) {
      SDL_Surface* drawn[2];
      for (int ours = 0; ours < 2; ++ours) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* t = static_cast<Uint32*>(target->pixels);
        for (int i = 0; i < kSize * kSize; ++i) t[i] = (i % 3 ? 0xff204060u : 0x80a0c0e0u) + i * 0x010305u;
        drawn[ours] = TextStage(target, kW, kH, rgba, ours == 1)
                          .Draw(tint, static_cast<float>(at.x), static_cast<float>(at.y));
      }
      const auto* sdl = static_cast<const Uint32*>(drawn[0]->pixels);
      const auto* cpu = static_cast<const Uint32*>(drawn[1]->pixels);
      int differing = 0, first = -1;
      for (int i = 0; i < kSize * kSize; ++i)
        if (sdl[i] != cpu[i] && differing++ == 0) first = i;
      EXPECT_EQ(differing, 0) << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << ","
                              << int(tint.a) << " at " << at.x << "," << at.y << ": pixel " << first << " is "
                              << std::hex << (first >= 0 ? cpu[first] : 0) << ", SDL draws "
                              << (first >= 0 ? sdl[first] : 0);
      SDL_FreeSurface(drawn[0]);
      SDL_FreeSurface(drawn[1]);
    }
}
}  // namespace

namespace {
// Nearly a quarter turn, a row's step across the picture is tiny and the inside of a run
// would be reached only far past its end: nothing may be drawn outside the turned bounds.
TEST(SoftwareBlitTurn, NearlyQuarterTurnsDrawOnlyWithinTheirBounds) {
  constexpr int kSize = 200, kPicture = 128;
  for (double degrees : {179.9988, -179.9993, 0.0011, -0.0017, 90.0013, -89.9991}) {
    SDL_Surface* picture = Plain(kPicture, kPicture, 0xff102030u);
    Stage stage(Plain(kSize, kSize, 0xff336699u), picture, true);
    SDL_FRect dst{36.0f, 36.0f, kPicture, kPicture};
    ASSERT_TRUE(SoftwareBlit::CopyTurned(stage.renderer, stage.texture, dst, degrees, {64.0f, 64.0f},
                                         SDL_FLIP_NONE));
    SDL_Surface* target = stage.Finish();
    // The turned square lies within 64·√2 < 91 of its centre (100, 100).
    int strays = 0, drawn = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        Uint32 p = static_cast<const Uint32*>(target->pixels)[y * kSize + x];
        bool inside = std::abs(x - 100) <= 91 && std::abs(y - 100) <= 91;
        strays += !inside && p != 0xff336699u;
        drawn += p == 0xff102030u;
      }
    EXPECT_EQ(strays, 0) << degrees << " degrees";
    EXPECT_GT(drawn, 100 * 100) << degrees << " degrees: the square itself is drawn";
    SDL_FreeSurface(target);
  }
}
}  // namespace

namespace {
// One frame draws the same turn again and again (spikes turning together, each with its shadow):
// drawn a whole pixel apart, in another tint, or half a pixel apart, each copy lands exactly as it
// does drawn alone.
TEST(SoftwareBlitTurn, RepeatedTurnsInOneFrameLandAsEachAlone) {
  constexpr int kSize = 120, kW = 21, kH = 13;
  auto picture = [] {
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < kW * kH; ++i)
      static_cast<Uint32*>(p->pixels)[i] = (i % 4 == 3 ? 0x70000000u : 0xff000000u) | (i * 7919 % 0xffffff);
    return p;
  };
  struct Copy {
    float x, y;
    SDL_Color tint;
  } copies[] = {{10, 12, {255, 255, 255, 255}},
                {70, 15, {38, 48, 71, 71}},
                {41, 80, {255, 255, 255, 255}},
                {40.5f, 50.25f, {255, 255, 255, 255}}};
  auto draw = [&](Stage& stage, const Copy& c) {
    SDL_SetTextureColorMod(stage.texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(stage.texture, c.tint.a);
    SDL_FRect dst{c.x, c.y, kW * 1.5f, kH * 1.5f};
    EXPECT_TRUE(SoftwareBlit::CopyTurned(stage.renderer, stage.texture, dst, 37.0, {dst.w / 2, dst.h / 2},
                                         SDL_FLIP_NONE));
  };
  Stage together(Plain(kSize, kSize, 0xff336699u), picture(), true);
  SoftwareBlit::Clear(together.renderer, {0x33, 0x66, 0x99, 255});
  for (const Copy& c : copies) draw(together, c);
  SDL_Surface* all = together.Finish();
  // Each alone on its own frame, laid over the others in the same order.
  SDL_Surface* apart = Plain(kSize, kSize, 0xff336699u);
  for (const Copy& c : copies) {
    Stage alone(apart, picture(), true);
    draw(alone, c);
    alone.Finish();
  }
  int differing = 0;
  for (int i = 0; i < kSize * kSize; ++i)
    differing += static_cast<const Uint32*>(all->pixels)[i] != static_cast<const Uint32*>(apart->pixels)[i];
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(all);
  SDL_FreeSurface(apart);
}
}  // namespace
