/*
 * Breaks text into lines, measures them and paints them into a surface, holding no state of its
 * own. Wrap's lines go to Size, whose result sets the surface that RenderInto fills. All of these
 * calls need the same font and line spacing, or the lines will not match the picture's size.
 */
#include "platform/ui/backend/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

int TextLayout::Width(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TextLayout::WidestLine(TTF_Font* font, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, Width(font, l));
  return widest;
}

int TextLayout::LineStep(TTF_Font* font, float lineSpacing) {
  // At least one pixel, so lines always advance; a skip of 47 at spacing 1.2 gives 56.
  return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
}

int TextLayout::ParagraphCount(const std::string& text) {
  if (text.empty()) return 0;
  auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return text.back() == '\n' ? breaks : breaks + 1;  // no paragraph after a closing break
}

// An empty paragraph still adds an empty line, which keeps blank lines. Reading by words drops
// leading spaces and joins runs of them into one.
std::vector<std::string> TextLayout::Wrap(TTF_Font* font, const std::string& text, int maxWidth) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      std::string candidate = line.empty() ? word : line + " " + word;
      // The empty check lets an overlong word start its line without pushing a blank one before
      // it.
      if (!line.empty() && Width(font, candidate) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

SDL_Point TextLayout::Size(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing) {
  int width = std::max(1, WidestLine(font, lines));
  int step = LineStep(font, lineSpacing);
  // With no lines the count becomes -1, and the outer max keeps the height at one line of the
  // font.
  int height =
      std::max(TTF_FontHeight(font), step * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font));
  return {width, height};
}

void TextLayout::RenderInto(SDL_Surface* out, TTF_Font* font, const std::vector<std::string>& lines,
                            float lineSpacing, float horizontal) {
  const int width = out->w;
  int step = LineStep(font, lineSpacing);
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    // Skipped lines still count in i, so the following ones keep their place.
    if (lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);  // copy the glyphs' alpha as it is
    // A 120 wide line in a 200 wide picture, centred, starts at 80 * 0.5 = 40.
    SDL_Rect at{static_cast<int>(std::lround((width - line->w) * horizontal)), static_cast<int>(i) * step,
                line->w, line->h};
    SDL_BlitSurface(line, nullptr, out, &at);
    SDL_FreeSurface(line);
  }
}

// The caller frees the returned surface; it is null when none could be created.
SDL_Surface* TextLayout::Render(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing,
                                float horizontal) {
  const SDL_Point size = Size(font, lines, lineSpacing);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) RenderInto(out, font, lines, lineSpacing, horizontal);
  return out;
}
