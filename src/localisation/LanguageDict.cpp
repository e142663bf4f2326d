/*
 * Inserts entries without overwriting existing ones; the named overload searches first, so a key
 * string is built only for a new name.
 */
#include "localisation/LanguageDict.h"

namespace Languages {

bool LanguageDict::AddEntry(IdTable& table, int32_t id, std::string text) {
  return table.try_emplace(id, std::move(text)).second;
}

bool LanguageDict::AddEntry(NameTable& table, std::string_view name, std::string text) {
  if (table.find(name) != table.end()) return false;
  table.emplace(std::string(name), std::move(text));
  return true;
}

}  // namespace Languages
