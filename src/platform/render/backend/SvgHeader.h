#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Vec.h"

// What a picture's <svg> tag says about its size, read without rasterising it.
class SvgHeader {
 public:
  // The width and height of the <svg> tag when both are whole numbers of pixels
  // ("128" or "128px"): the size the SVG loader gives the picture at scale 1.
  // Anything else (other units, percentages, fractions, a size only in the
  // viewBox) is left to the loader: null.
  static std::optional<Vec2> DeclaredSize(std::string_view svg);
};
