#pragma once

#include <stdexcept>
#include <string>

// A fault in a content file. The message names the file, the object path and
// the field, so a level designer can go straight to it.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};
