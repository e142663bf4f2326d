/*
 * Loads a JSON object of settings and hands out typed values. Each getter fetches its value
 * through one shared lookup, which throws when the key is absent, then checks the kind before
 * converting, so nothing is coerced or defaulted. The default file is kept in memory between calls
 * and callers receive their own copy.
 */
#include "state/ContentSettings.h"

#include <optional>

#include "platform/content/ContentError.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Paths.h"

ContentSettings ContentSettings::Read(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file))
    throw ContentError(file.string() + ": the settings file is missing");
  nlohmann::json doc = SceneLoader::ReadJson(file);  // names line and column when malformed
  if (!doc.is_object())
    throw ContentError(file.string() + ": expected an object of settings, got " + JsonKind(doc));
  return ContentSettings(file.string(), std::move(doc));
}

ContentSettings ContentSettings::ReadDefault() {
  // Menus ask on every start: the file is read again only when it changed.
  struct Kept {
    std::filesystem::path file;
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    ContentSettings settings;
  };
  static std::optional<Kept> kept;
  std::filesystem::path file = Paths::ContentDir() / fileName;
  // With error codes these two calls do not throw on a missing file; Read below then reports it as
  // a ContentError.
  std::error_code timeError, sizeError;
  auto time = std::filesystem::last_write_time(file, timeError);
  auto size = std::filesystem::file_size(file, sizeError);
  if (kept && !timeError && !sizeError && kept->file == file && kept->time == time && kept->size == size)
    return kept->settings;
  ContentSettings settings = Read(file);
  // Time and size were taken before the read, so a file altered in between no longer matches on
  // the next call and is read again.
  if (!timeError && !sizeError) kept = Kept{file, time, size, settings};
  return settings;
}

std::string ContentSettings::GetString(std::string_view key) const {
  const nlohmann::json& v = Value(key, "a text");
  if (!v.is_string()) Fail(key, "expected a text, got " + JsonKind(v));
  return v.get<std::string>();
}

bool ContentSettings::GetBool(std::string_view key) const {
  const nlohmann::json& v = Value(key, "true or false");
  if (!v.is_boolean()) Fail(key, "expected true or false, got " + JsonKind(v));
  return v.get<bool>();
}

int ContentSettings::GetInt(std::string_view key) const {
  const nlohmann::json& v = Value(key, "a whole number");
  // A number written as 3.0 is parsed as floating point and refused here.
  if (!v.is_number_integer()) Fail(key, "expected a whole number, got " + JsonKind(v));
  return v.get<int>();
}

// The reference points into doc_ and is valid only as long as this object. Fail never returns, so
// the end iterator is not dereferenced.
const nlohmann::json& ContentSettings::Value(std::string_view key, std::string_view expected) const {
  auto it = doc_.find(key);
  if (it == doc_.end()) Fail(key, "is missing (expected " + std::string(expected) + ")");
  return *it;
}

void ContentSettings::Fail(std::string_view key, const std::string& why) const {
  throw ContentError(label_ + ": setting \"" + std::string(key) + "\" " + why);
}
