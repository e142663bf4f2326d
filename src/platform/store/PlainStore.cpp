/*
 * Loads a shared-preferences XML file into two forms: doc_, the parsed document, and entries_, the
 * typed values by name. Open fills both through Parse and ReadEntry; one bad entry empties both
 * and makes the state Malformed. The getters look only at entries_. A delete takes the key out of
 * entries_ and doc_ and then saves doc_ over the file, so the two have to change together. In the
 * Malformed state a delete changes nothing.
 */
#include "platform/store/PlainStore.h"

#include <charconv>
#include <climits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/SafeFile.h"

namespace fs = std::filesystem;

namespace {
// The whole text has to be the number: as a 32-bit int, "12" gives 12, while "12x" stops early and
// "3000000000" overflows, and both give nothing. std::from_chars ignores the locale, so a decimal
// comma setting cannot change how floats are read.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool IsValueKind(std::string_view kind) {
  return kind == "int" || kind == "long" || kind == "boolean" || kind == "float";
}

bool WellFormed(const std::string& kind, const std::string& text) {
  if (kind == "int") return ParseNumber<int>(text).has_value();
  if (kind == "long") return ParseNumber<long long>(text).has_value();
  if (kind == "float") return ParseNumber<float>(text).has_value();
  if (kind == "boolean") return text == "true" || text == "false";
  return true;
}
}  // namespace

PlainStore& PlainStore::Instance() {
  static PlainStore store;
  return store;
}

bool PlainStore::Open(const fs::path& dir) {
  file_ = dir / fileName;
  doc_.reset();
  entries_.clear();
  std::error_code ec;
  // Missing needs a clear answer that nothing is there. If the check itself fails, ec is set and
  // ReadAll gets to try the file.
  if (!fs::exists(file_, ec) && !ec) {
    state_ = State::Missing;
    return true;
  }
  std::string error;
  auto bytes = SafeFile::ReadAll(file_, &error);
  if (bytes && Parse(*bytes, &error)) {
    state_ = State::Loaded;
    return true;
  }
  // Parse may have stored several entries before it met the bad one; a half-read set must not be
  // served.
  doc_.reset();
  entries_.clear();
  state_ = State::Malformed;
  Log::Warning("Old preference file " + file_.string() + " is unreadable and stays untouched: " + error);
  return false;
}

bool PlainStore::Parse(const std::string& bytes, std::string* error) {
  // Keep white space: a string value of only spaces is still a value.
  auto result = doc_.load_buffer(bytes.data(), bytes.size(),
                                 pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration);
  if (!result) {
    *error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
    return false;
  }
  pugi::xml_node root = doc_.document_element();
  if (std::string_view(root.name()) != "map") {
    *error = "the root element is <" + std::string(root.name()) + ">, not <map>";
    return false;
  }
  for (pugi::xml_node node : root.children())
    if (node.type() == pugi::node_element && !ReadEntry(node, error)) return false;
  return true;
}

bool PlainStore::ReadEntry(const pugi::xml_node& node, std::string* error) {
  std::string kind = node.name();
  pugi::xml_attribute name = node.attribute("name");
  if (kind != "string" && !IsValueKind(kind)) return true;  // string sets and the like: not ours to read
  if (!name) {
    *error = "a <" + kind + "> without a name";
    return false;
  }
  std::string text;
  if (kind == "string") {
    // text() stops at the first text child; a comment or CDATA inside splits the value.
    text = pugi::xpath_query("string(.)").evaluate_string(node);
  } else {
    // A missing attribute reads as empty text, which WellFormed refuses for all four value kinds.
    text = node.attribute("value").value();
  }
  if (!WellFormed(kind, text)) {
    *error = "<" + kind + " name=\"" + name.value() + "\"> has the value \"" + text + "\"";
    return false;
  }
  entries_.insert_or_assign(name.value(), Entry{kind, std::move(text)});  // a later entry wins
  return true;
}

// The kind has to match too: a name stored as a string element is not found as "int".
const PlainStore::Entry* PlainStore::Find(std::string_view key, std::string_view kind) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.kind == kind ? &it->second : nullptr;
}

// A long of 42 comes back as 42; 3000000000 lies above INT_MAX and gives the fallback instead of a
// truncated number.
int PlainStore::GetInt(std::string_view key, int fallback) const {
  if (const Entry* e = Find(key, "int")) return ParseNumber<int>(e->text).value_or(fallback);
  if (const Entry* e = Find(key, "long")) {
    long long value = ParseNumber<long long>(e->text).value_or(fallback);
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : fallback;
  }
  return fallback;
}

std::string PlainStore::GetString(std::string_view key, std::string_view fallback) const {
  const Entry* e = Find(key, "string");
  return e ? e->text : std::string(fallback);
}

bool PlainStore::GetBool(std::string_view key, bool fallback) const {
  const Entry* e = Find(key, "boolean");
  return e ? e->text == "true" : fallback;
}

float PlainStore::GetFloat(std::string_view key, float fallback) const {
  const Entry* e = Find(key, "float");
  return e ? ParseNumber<float>(e->text).value_or(fallback) : fallback;
}

bool PlainStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PlainStore::DeleteKey(std::string_view key) {
  if (state_ == State::Malformed) {
    Log::Warning("Old preference \"" + std::string(key) + "\" not deleted: " + file_.string() +
                 " is unreadable");
    return;
  }
  auto it = entries_.find(key);
  // An unknown key, or any key in the Missing state, ends here: nothing is written and no file is
  // created.
  if (it == entries_.end()) return;
  entries_.erase(it);
  RemoveNodes(key);
  Rewrite();
}

void PlainStore::DeleteAll() {
  if (state_ == State::Malformed) {
    Log::Warning("Old preferences not deleted: " + file_.string() + " is unreadable");
    return;
  }
  if (entries_.empty()) return;
  for (const auto& [key, entry] : entries_) RemoveNodes(key);
  entries_.clear();
  Rewrite();
}

// Takes out every string or value element of this name, not just the one that won in ReadEntry: an
// earlier duplicate left in the file would supply the value at the next Open. An element of
// another kind with the same name stays.
bool PlainStore::RemoveNodes(std::string_view key) {
  bool removed = false;
  pugi::xml_node root = doc_.document_element();
  for (pugi::xml_node node = root.first_child(); node;) {
    // Fetched first, since a removed node has no sibling to go on to.
    pugi::xml_node next = node.next_sibling();
    if (node.type() == pugi::node_element && key == node.attribute("name").value() &&
        (std::string_view(node.name()) == "string" || IsValueKind(node.name()))) {
      // Take the line break before the entry along, so the file keeps its layout.
      pugi::xml_node before = node.previous_sibling();
      if (before.type() == pugi::node_pcdata &&
          std::string_view(before.value()).find_first_not_of(" \t\r\n") == std::string_view::npos)
        root.remove_child(before);
      root.remove_child(node);
      removed = true;
    }
    node = next;
  }
  return removed;
}

void PlainStore::Rewrite() {
  // Everything else in the file is kept as it was written.
  std::ostringstream out;
  // format_raw adds no indentation; the line breaks between entries come from the white-space
  // nodes Parse kept.
  doc_.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  std::string error;
  if (!SafeFile::WriteAtomically(file_, out.str(), 0600, &error))
    Log::Error("Old preferences could not be rewritten: " + error);
}
