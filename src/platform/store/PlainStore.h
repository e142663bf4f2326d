#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// The older version's unsealed preferences: a phone-style shared-preferences
// XML file, read once for the migration. Entries can be read and deleted; a
// delete rewrites the file safely. A file that does not parse is reported
// and left exactly as it is, whatever is asked of the store.
class PlainStore {
 public:
  static constexpr const char* fileName = "legacy_prefs.xml";
  enum class State { Closed, Missing, Loaded, Malformed };

  // The game's plain store; the engine opens it on the data folder at start-up.
  static PlainStore& Instance();

  // Reads `dir`/legacy_prefs.xml. False only for a malformed file.
  bool Open(const std::filesystem::path& dir);
  State GetState() const { return state_; }

  int GetInt(std::string_view key, int fallback = 0) const;  // <int>, or <long> within int range
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  struct Entry {
    std::string kind;  // element name: string, int, long, boolean, float
    std::string text;  // the value as written
  };

  bool Parse(const std::string& bytes, std::string* error);
  bool ReadEntry(const pugi::xml_node& node, std::string* error);
  const Entry* Find(std::string_view key, std::string_view kind) const;
  bool RemoveNodes(std::string_view key);
  void Rewrite();

  std::filesystem::path file_;
  State state_ = State::Closed;
  pugi::xml_document doc_;
  std::map<std::string, Entry, std::less<>> entries_;
};
