#pragma once

#include <stdexcept>
#include <string>

// A fault in a content file. The message names the file, the object path and
// the field, so a level designer can go straight to it. It is always one line:
// control characters from the file (a newline or NUL inside a name) are written
// as escapes.
class ContentError : public std::runtime_error {
 public:
  // `attributed`: the fault has already been traced to the template it sits in.
  explicit ContentError(const std::string& message, bool attributed = false)
      : std::runtime_error(OneLine(message)), attributed_(attributed) {}
  bool Attributed() const { return attributed_; }

  // `text` with every control character as an escape (\n, \r, \t, \0, \xNN).
  static std::string OneLine(const std::string& text);

 private:
  bool attributed_;
};
