/*
 * Opens the game font on demand and keeps one handle per path and pixel size, which the library
 * owns and callers must not close.
 */
#include "platform/ui/backend/FontLibrary.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() { Clear(); }

// Pointers handed out by Get are dead after this.
void FontLibrary::Clear() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
}

TTF_Font* FontLibrary::Get(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  std::string path = (Paths::ContentDir() / "fonts" / "GameFont.ttf").string();
  auto key = std::make_pair(path, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (reported_.insert("init").second) Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font && reported_.insert(path).second)
    Log::Error("Font " + path + " cannot be opened: " + TTF_GetError());
  // A failed open is stored as null too, so it is not tried again until Clear; a failed TTF_Init
  // returns earlier and is retried.
  fonts_[key] = font;
  return font;
}
