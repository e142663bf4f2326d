#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Languages {

// Lets the name table answer a std::string_view without building a string:
// the menus look their texts up every frame.
struct TextNameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using IdTable = std::unordered_map<int32_t, std::string>;
using NameTable = std::unordered_map<std::string, std::string, TextNameHash, std::equal_to<>>;

// The texts of one language. The loader fills the first two tables; the name
// tables stay empty unless someone hands in a filled dictionary.
class LanguageDict {
 public:
  IdTable dictionaryTextID;               // numeric identifier -> text
  NameTable dictionaryTextName;           // text identifier such as "TXT_LEVEL" -> text
  IdTable dictionaryNameFirstnameMale;    // key -> male first name
  IdTable dictionaryNameFirstnameFemale;  // key -> female first name
  IdTable dictionaryNameLastname;         // key -> last name

  // Both add one entry and return false, leaving the table as it was, when
  // the key is already present: the first entry of a key wins.
  [[nodiscard]] static bool AddEntry(IdTable& table, int32_t id, std::string text);
  [[nodiscard]] static bool AddEntry(NameTable& table, std::string_view name, std::string text);
};

}  // namespace Languages
