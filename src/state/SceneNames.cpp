/*
 * Turns scene names into level numbers and back, treating a name without a usable number as no
 * level.
 */
#include "state/SceneNames.h"

#include <charconv>
#include <cstdio>

namespace {
constexpr std::string_view levelPrefix = "Level";
constexpr std::string_view coopPrefix = "LevelCoop";

int ParseNumber(std::string_view digits) {
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // An empty text, an overflow, a trailing letter as in "12a" and zero all give 0.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || n <= 0) return 0;
  return n;
}
}  // namespace

LevelScene LevelScene::Parse(std::string_view name) {
  LevelScene e;
  // The longer prefix must be tested first, because "LevelCoop040" also starts with "Level".
  if (name.starts_with(coopPrefix)) {
    e.number = ParseNumber(name.substr(coopPrefix.size()));
    e.coop = e.number > 0;
  } else if (name.starts_with(levelPrefix)) {
    e.number = ParseNumber(name.substr(levelPrefix.size()));
  }
  e.isLevel = e.number > 0;
  return e;
}

std::string LevelScene::Name(int number, bool coop) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", number);
  return std::string(coop ? coopPrefix : levelPrefix) + digits;
}
