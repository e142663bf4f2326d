#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

// Line breaking for texts: paragraphs at '\n', words at spaces, greedy. A
// word wider than the line stays whole on a line of its own.
class TextLayout {
 public:
  static std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, int maxWidth);
  // Paragraphs of `text` as Wrap splits it; each takes at least one line.
  static int ParagraphCount(const std::string& text);
  static int Width(TTF_Font* font, const std::string& line);
  static int WidestLine(TTF_Font* font, const std::vector<std::string>& lines);
  // Pixels between line tops.
  static int LineStep(TTF_Font* font, float lineSpacing);
  // The size of Render's picture of `lines`: the widest line by the lines' height.
  static SDL_Point Size(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing);
  // White lines on transparent, each placed left, centred or right (0, 0.5, 1), into `out`
  // (RGBA32, of Size()'s size).
  static void RenderInto(SDL_Surface* out, TTF_Font* font, const std::vector<std::string>& lines,
                         float lineSpacing, float horizontal);
  // The same into a new surface.
  static SDL_Surface* Render(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing,
                             float horizontal);
};
