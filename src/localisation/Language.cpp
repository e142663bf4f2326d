#include "localisation/Language.h"

#include <cctype>

namespace Languages {

std::string_view LanguageName(Language language) {
  switch (language) {
    case Language::English:
      return "English";
    case Language::German:
      return "German";
    case Language::French:
      return "French";
    case Language::Spanish:
      return "Spanish";
    case Language::Italian:
      return "Italian";
  }
  // A value from outside the enumeration (a corrupt save) reads as English.
  return "English";
}

std::string TextElementName(Language language) {
  std::string name = "TEXT_";
  for (char c : LanguageName(language))
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace Languages
