#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

// The game font (content/fonts/GameFont.ttf) opened once per pixel size. A
// font that cannot be opened is reported once and texts draw as nothing.
class FontLibrary {
 public:
  static FontLibrary& Instance();

  // The font at `pixelSize` (clamped to 1..512), or null.
  TTF_Font* Get(int pixelSize);
  // Closes every font (tests switch content folders).
  void Clear();

 private:
  FontLibrary() = default;
  ~FontLibrary();
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> reported_;
};
