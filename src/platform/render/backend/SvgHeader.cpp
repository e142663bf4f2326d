/*
 * Finds a picture's size from the width and height written in its <svg> tag, without parsing or
 * rasterising the drawing. The tag's text is cut out first, then both attributes are looked up in
 * it and read as whole pixel counts. If either fails the result is nullopt, and
 * SpriteCache::NaturalSize loads the picture to measure it instead. The views passed between the
 * steps point into the caller's text.
 */
#include "platform/render/backend/SvgHeader.h"

#include <cctype>

namespace {
// The cast matters: isspace is undefined for negative values, which UTF-8 bytes can be where char
// is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The text between "<svg" and its closing '>' (comments skipped), or empty when there is no such tag.
std::string_view SvgTag(std::string_view svg) {
  size_t at = svg.find('<');
  while (at != std::string_view::npos) {
    if (svg.substr(at, 4) == "<!--") {
      size_t close = svg.find("-->", at + 4);
      if (close == std::string_view::npos) return {};
      at = svg.find('<', close + 3);
      continue;
    }
    size_t after = at + 4;
    // The character after the name is checked too, so a longer name such as "<svgx" does not
    // match.
    if (svg.substr(at, 4) == "<svg" && after < svg.size() && (IsSpace(svg[after]) || svg[after] == '>')) {
      size_t end = svg.find('>', after);
      if (end == std::string_view::npos) return {};
      return svg.substr(after, end - after);
    }
    at = svg.find('<', at + 1);
  }
  return {};
}

// The value of attribute `name` in the tag's text, walking attribute by attribute so
// that "stroke-width" is never taken for "width".
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    size_t nameStart = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
    std::string_view attribute = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      if (attribute.empty()) ++i;  // a stray character ('/'); step past it
      continue;
    }
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    char quote = tag[i++];
    size_t valueEnd = tag.find(quote, i);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    std::string_view value = tag.substr(i, valueEnd - i);
    // Resuming past the closing quote keeps words inside a value from being read as names.
    i = valueEnd + 1;
    if (attribute == name) return value;
  }
  return std::nullopt;
}

// " 48px " gives 48, while "100%", "2em" and "24.5" give nullopt.
std::optional<float> WholePixels(std::string_view value) {
  while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
  while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
  if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
  // Six digits at most keep the sum below 1000000, which int and float both hold exactly.
  if (value.empty() || value.size() > 6) return std::nullopt;
  int number = 0;
  for (char c : value) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number <= 0) return std::nullopt;
  return static_cast<float>(number);
}
}  // namespace

std::optional<Vec2> SvgHeader::DeclaredSize(std::string_view svg) {
  std::string_view tag = SvgTag(svg);
  if (tag.empty()) return std::nullopt;
  std::optional<std::string_view> width = Attribute(tag, "width");
  std::optional<std::string_view> height = Attribute(tag, "height");
  // One side alone is not enough; a viewBox is not consulted.
  if (!width || !height) return std::nullopt;
  std::optional<float> w = WholePixels(*width);
  std::optional<float> h = WholePixels(*height);
  if (!w || !h) return std::nullopt;
  return Vec2{*w, *h};
}
