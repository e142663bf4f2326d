#pragma once

#include <SDL2/SDL_image.h>

#include <array>
#include <filesystem>
#include <vector>

// A PNG written by the engine, read back for checks: pixels from the top-left.
struct Picture {
  using Rgb = std::array<int, 3>;
  int width = 0, height = 0;
  std::vector<Rgb> pixels;

  static Picture Read(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = rgba->w;
    p.height = rgba->h;
    p.pixels.reserve(size_t(p.width) * p.height);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        const Uint8* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        p.pixels.push_back({px[0], px[1], px[2]});
      }
    SDL_FreeSurface(rgba);
    return p;
  }
  Rgb At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    return pixels[size_t(y) * width + x];
  }
  // Every fourth pixel of the box [left, right) x [top, bottom) that `kind` accepts.
  int Count(bool (*kind)(Rgb), int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; y += 4)
      for (int x = left; x < right; x += 4) n += kind(At(x, y));
    return n;
  }
  // Pixels that differ from `other` in rows [top, bottom).
  int Differing(const Picture& other, int top, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < width; ++x) n += At(x, y) != other.At(x, y);
    return n;
  }

  static bool Light(Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
  static bool Dim(Rgb c) { return c[0] >= 0 && c[0] < 150 && c[1] < 150 && c[2] < 150; }
  static bool Blue(Rgb c) { return c[2] > 180 && c[2] > c[0] + 80; }
  static bool Golden(Rgb c) { return c[0] > 200 && c[1] > 150 && c[2] < 120; }
};
