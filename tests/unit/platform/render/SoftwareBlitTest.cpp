// The CPU's own copies must look exactly like SDL's: the same picture drawn
// both ways, with every kind of pixel and tint, lands on the same bytes, but for
// rounding: SDL's blend truncates with shifts and comes out up to 3 lower.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/SoftwareBlit.h"
#include "platform/render/TextureDraw.h"

namespace {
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
      Uint32 a = alphas[(i * 7 / 3) % 11];
      p[i] = (a << 24) | ((i * 37 % 256) << 16) | ((i * 91 % 256) << 8) | (255 - i * 13 % 256);
    }
    return s;
  }

  // Draws the picture onto a striped, partly clear background; `ours` attaches its pixels.
  static SDL_Surface* Draw(const Case& c, bool ours) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* t = static_cast<Uint32*>(target->pixels);
    for (int i = 0; i < kSize * kSize; ++i) t[i] = (i % 3 ? 0xff204060u : 0x80a0c0e0u) + i;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* picture = Picture();
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, picture);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(tex, c.alphaMod);
    if (ours) {
      SoftwareBlit::SetTarget(r, target);
      SoftwareBlit::AttachPixels(tex, picture);
    }
    SDL_FRect dst{static_cast<float>(c.x), static_cast<float>(c.y), kPicture, kPicture};
    TextureDraw::Copy(r, tex, dst, 0.0, nullptr, c.flip);
    SDL_RenderFlush(r);
    SoftwareBlit::ForgetTarget(r);
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(picture);
    return target;
  }
};

TEST_P(SoftwareBlitTest, MatchesSdlsOwnCopy) {
  const Case& c = GetParam();
  SDL_Surface* sdl = Draw(c, false);
  SDL_Surface* ours = Draw(c, true);
  const auto* a = static_cast<const Uint8*>(sdl->pixels);
  const auto* b = static_cast<const Uint8*>(ours->pixels);
  int worst = 0, where = -1;
  for (int i = 0; i < kSize * kSize * 4; ++i)
    if (std::abs(a[i] - b[i]) > worst) worst = std::abs(a[i] - b[i]), where = i;
  EXPECT_LE(worst, 3) << c.name << ": byte " << where % 4 << " of pixel " << where / 4 << " is "
                      << int(b[where]) << ", SDL draws " << int(a[where]);
  SDL_FreeSurface(sdl);
  SDL_FreeSurface(ours);
}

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
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });
}  // namespace
