#pragma once

#include <optional>
#include <string>

namespace Languages {

// Values for the placeholders of a text. A field left empty (nullopt) leaves
// its placeholder in the text as it is; an empty string removes it.
class TextFlags {
 public:
  std::optional<std::string> firstname;  // replaces "[FIRSTNAME]"
  std::optional<std::string> lastname;   // replaces "[LASTNAME]"
  std::optional<std::string> subject;    // replaces "[SUBJECT]"
  std::optional<std::string> reqAmount;  // replaces "[req_amount]"

  // Replaces the placeholders in the fixed order first name, last name,
  // subject, amount. A value put in by an earlier step is searched by the
  // later ones, so a first name may itself hold "[LASTNAME]".
  std::string ApplyTo(std::string text) const;
};

}  // namespace Languages
