/*
 * Converts key codes to their text names and back through one table indexed by enum value.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace {
// In enum order, so a key's name is its index.
constexpr std::array<std::string_view, 59> kNames = {
    "None",      "Escape",     "Menu",   "Space",  "Return", "Backspace", "Tab",    "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "A",      "B",      "C",      "D",         "E",      "F",       "G",
    "H",         "I",          "J",      "K",      "L",      "M",         "N",      "O",       "P",
    "Q",         "R",          "S",      "T",      "U",      "V",         "W",      "X",       "Y",
    "Z",         "Alpha0",     "Alpha1", "Alpha2", "Alpha3", "Alpha4",    "Alpha5", "Alpha6",  "Alpha7",
    "Alpha8",    "Alpha9",     "F1",     "F2",     "F3",     "F4",        "F5",     "F6",      "F7",
    "F8",        "F9",         "F10",    "F11",    "F12"};
// Checks only the count; names in the wrong order would still compile and be paired with the wrong
// keys.
static_assert(kNames.size() == static_cast<size_t>(KeyCode::F12) + 1, "every key needs a name");
}  // namespace

// A value outside the table reads as "None" instead of indexing past its end.
std::string_view KeyCodes::Name(KeyCode key) {
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : "None";
}

// Matches exactly, including case. The search starts at 1, so "None" gives nullopt just like an
// unknown name.
std::optional<KeyCode> KeyCodes::FromName(std::string_view name) {
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}
