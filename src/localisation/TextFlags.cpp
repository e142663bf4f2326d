#include "localisation/TextFlags.h"

#include <string_view>

namespace Languages {

namespace {

// Literal, case-sensitive replacement of every occurrence, left to right. The
// search resumes after the inserted value, so a value holding its own
// placeholder cannot loop.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::optional<std::string>& value) {
  if (!value) return;
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value->size())) {
    text.replace(at, placeholder.size(), *value);
  }
}

}  // namespace

std::string TextFlags::ApplyTo(std::string text) const {
  ReplaceAll(text, "[FIRSTNAME]", firstname);
  ReplaceAll(text, "[LASTNAME]", lastname);
  ReplaceAll(text, "[SUBJECT]", subject);
  ReplaceAll(text, "[req_amount]", reqAmount);
  return text;
}

}  // namespace Languages
