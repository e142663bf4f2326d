/*
 * Reads the XML resource into the tables of one language at construction and answers text lookups
 * from them. Load walks the language elements, and AddElement parses each one into the numeric and
 * the named table. Lookups return copies and give a fixed marker text for an unknown key, so
 * callers get a string in either case. Load leaves the first-name and last-name tables alone, so
 * random names come only from a dictionary handed to the constructor. Pictures are not cached:
 * GetTexture asks the file system on each call.
 */
#include "localisation/LanguageManager.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <pugixml.hpp>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace Languages {

namespace {

// A fixed set of characters, so the result does not depend on the locale as std::isspace would.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal 32-bit integer with an optional sign and white space around it;
// anything else ("12a", "0x10", "1.0", too large) is no identifier.
std::optional<int32_t> ParseId(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // The digit check comes before from_chars, which accepts a minus sign itself: without it "--5"
  // would lose one sign here and still parse.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // 64 bits hold the magnitude 2147483648, which does not fit an int32_t but is needed for its
  // minimum: "-2147483648" passes and "2147483648" is refused below.
  int64_t magnitude = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  // Catches digit strings too long even for 64 bits.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// All text below the element, entities decoded and white space kept.
void AppendText(pugi::xml_node node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    // Nested elements are joined in document order, so "A<b>B</b>C" gives "ABC"; XML comments and
    // other node types add nothing.
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      out += child.value();
    else if (child.type() == pugi::node_element)
      AppendText(child, out);
  }
}

std::string TextOf(pugi::xml_node node) {
  std::string text;
  AppendText(node, text);
  return text;
}

// One entry of the resource. The numeric entry goes in before the named one,
// and the first fault ends the entry, so a repeated ID adds nothing while a
// repeated NAME keeps its numeric entry.
void AddElement(pugi::xml_node element, const char* textElement, LanguageDict& dict) {
  const pugi::xml_node name = element.child("NAME");
  if (!name) return;
  // A missing ID element is a null node without children; its text is empty, which ParseId
  // refuses, so the entry is skipped.
  const std::optional<int32_t> id = ParseId(TextOf(element.child("ID")));
  if (!id) return;
  // An entry without an element for this language is left out, and its lookup gives textNotFound
  // instead of another language's text. An element that is present but empty is stored as an empty
  // text.
  const pugi::xml_node text = element.child(textElement);
  if (!text) return;
  if (!LanguageDict::AddEntry(dict.dictionaryTextID, *id, TextOf(text))) return;
  (void)LanguageDict::AddEntry(dict.dictionaryTextName, TextOf(name), TextOf(text));
}

// The empty check must come first: size() - 1 on an empty table would wrap to the largest size_t.
// The engine is seeded once and shared by the three name methods. Map iterators only move forward,
// so a draw takes time proportional to the table size.
std::string RandomEntry(const IdTable& table) {
  if (table.empty()) return std::string(LanguageManager::noNameFound);
  static std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, table.size() - 1);
  return std::next(table.begin(), static_cast<std::ptrdiff_t>(pick(engine)))->second;
}

// Serves both table types; the name table takes the string_view key directly through its
// transparent hash.
std::string Lookup(const auto& table, const auto& key) {
  const auto found = table.find(key);
  return found == table.end() ? std::string(LanguageManager::textNotFound) : found->second;
}

}  // namespace

std::filesystem::path LanguageManager::DefaultResource() {
  return Paths::ContentDir() / "Localisation" / "Languages.xml";
}

LanguageManager::LanguageManager(Language language) : LanguageManager(language, DefaultResource()) {}

// Load picks the text element by mLanguage_, so the member has to be initialised before the body
// runs.
LanguageManager::LanguageManager(Language language, const std::filesystem::path& resource)
    : mLanguage_(language), localisationDir_(resource.parent_path()) {
  Load(resource);
}

// Reads no resource; the default path only supplies the folder in which GetTexture looks.
LanguageManager::LanguageManager(Language language, LanguageDict dict)
    : languageDict_(std::move(dict)),
      mLanguage_(language),
      localisationDir_(DefaultResource().parent_path()) {}

void LanguageManager::Load(const std::filesystem::path& resource) {
  pugi::xml_document doc;
  // Keep texts that are only white space: they are texts like any other.
  const pugi::xml_parse_result parsed =
      doc.load_file(resource.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    Log::Error("Localisation: cannot load " + resource.string() + ": " + parsed.description() + " at byte " +
               std::to_string(parsed.offset));
    return;
  }
  const pugi::xml_node root = doc.child("data-set");
  if (!root) {
    Log::Error("Localisation: " + resource.string() + " has no data-set root element");
    return;
  }
  const std::string textElement = TextElementName(mLanguage_);
  // Entries are added in file order, which decides which of two entries with the same key is kept.
  for (pugi::xml_node element : root.children("language"))
    AddElement(element, textElement.c_str(), languageDict_);
}

std::string LanguageManager::GetText(std::string_view name) const {
  return Lookup(languageDict_.dictionaryTextName, name);
}

// The flags also run over textNotFound when the name is unknown; it holds none of the placeholders
// and comes back unchanged.
std::string LanguageManager::GetText(std::string_view name, const TextFlags& flags) const {
  return ReplaceFlags(GetText(name), flags);
}

std::string LanguageManager::GetText(int32_t id) const { return Lookup(languageDict_.dictionaryTextID, id); }

std::string LanguageManager::GetText(int32_t id, const TextFlags& flags) const {
  return ReplaceFlags(GetText(id), flags);
}

std::string LanguageManager::ReplaceFlags(std::string text, const TextFlags& flags) {
  return flags.ApplyTo(std::move(text));
}

std::string LanguageManager::GetRandomFemaleFirstname() const {
  return RandomEntry(languageDict_.dictionaryNameFirstnameFemale);
}

std::string LanguageManager::GetRandomMaleFirstname() const {
  return RandomEntry(languageDict_.dictionaryNameFirstnameMale);
}

std::string LanguageManager::GetRandomLastname() const {
  return RandomEntry(languageDict_.dictionaryNameLastname);
}

std::optional<std::string> LanguageManager::GetTexture(std::string_view name) const {
  // A picture name comes from code; never let it climb out of the language's folder.
  if (name.empty() || name.find("..") != std::string_view::npos) return std::nullopt;
  const std::string folder = std::string(LanguageName(mLanguage_)) + "/Textures/";
  // The bare name is tried first, so "flag.svg" matches as given. For "flag" the order is "flag",
  // "flag.svg", "flag.png", so an SVG wins over a PNG of the same name.
  for (const char* extension : {"", ".svg", ".png"}) {
    const std::string file = folder + std::string(name) + extension;
    // With an error_code a file system error counts as no such file instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(localisationDir_ / file, ec)) return "Localisation/" + file;
  }
  return std::nullopt;
}

}  // namespace Languages
