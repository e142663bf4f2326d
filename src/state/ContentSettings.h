#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The game's own settings in content/settings.json: web addresses, the
// frame-time overlay and whatever else is fixed for a build. A broken file, a
// missing key or a value of the wrong kind is a ContentError naming the file
// and the key, so nothing starts on a silently wrong address.
class ContentSettings {
 public:
  static constexpr const char* fileName = "settings.json";

  // Reads the file; throws ContentError when it is missing or malformed.
  static ContentSettings Read(const std::filesystem::path& file);
  // content/settings.json under the current content folder.
  static ContentSettings ReadDefault();

  std::string GetString(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;

 private:
  ContentSettings(std::string label, nlohmann::json doc) : label_(std::move(label)), doc_(std::move(doc)) {}
  const nlohmann::json& Value(std::string_view key, std::string_view expected) const;
  [[noreturn]] void Fail(std::string_view key, const std::string& why) const;

  std::string label_;  // the file, as error messages name it
  nlohmann::json doc_;
};
