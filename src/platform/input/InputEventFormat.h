#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

// A recorded input file that cannot be read; the message names file and line.
class InputFileError : public std::runtime_error {
 public:
  explicit InputFileError(const std::string& message) : std::runtime_error(message) {}
};

// Recorded input as plain text, one event a line:
//   frame kind finger x y
// kind is down, move, up, cancel or key; for key the finger column holds the
// key's name and x y are 0. Positions are screen pixels, y from the bottom.
// '#' starts a comment; frames never go backwards.
class InputEventFormat {
 public:
  static constexpr int kMaxFrame =
      10'000'000;  // the last frame a file may name: 46 hours at 60 frames a second
  static std::string Line(const InputEvent& e);
  // nullopt for blank and comment lines; throws InputFileError on anything else.
  static std::optional<InputEvent> ParseLine(std::string_view line, std::string_view file, int lineNumber);
  static std::vector<InputEvent> ParseText(std::string_view text, std::string_view file);
  static std::vector<InputEvent> ReadFile(const std::filesystem::path& file);
  static bool Recordable(InputEventKind kind);
};
