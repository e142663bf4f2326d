#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "localisation/Language.h"
#include "localisation/LanguageDict.h"
#include "localisation/TextFlags.h"

namespace Languages {

// The texts of one language, read from the localisation resource when the
// manager is built and never changed afterwards: a language change builds a
// new manager.
class LanguageManager {
 public:
  static constexpr std::string_view textNotFound = "[TEXT NOT FOUND!]";
  static constexpr std::string_view noNameFound = "[NO NAME FOUND!]";

  // content/Localisation/Languages.xml under the current content folder.
  static std::filesystem::path DefaultResource();

  explicit LanguageManager(Language language);
  // A resource that is missing or does not parse gives a manager without any
  // text (every lookup yields textNotFound) and one line in the log.
  LanguageManager(Language language, const std::filesystem::path& resource);
  // Ready-made tables, for tools and tests; pictures come from the content folder.
  LanguageManager(Language language, LanguageDict dict);

  std::string GetText(std::string_view name) const;
  std::string GetText(std::string_view name, const TextFlags& flags) const;
  std::string GetText(int32_t id) const;
  std::string GetText(int32_t id, const TextFlags& flags) const;
  static std::string ReplaceFlags(std::string text, const TextFlags& flags);

  // A uniformly drawn entry of the name table, or noNameFound when it is empty.
  std::string GetRandomFemaleFirstname() const;
  std::string GetRandomMaleFirstname() const;
  std::string GetRandomLastname() const;

  // The sprite path of the picture `name` of this language, relative to the
  // content folder ("Localisation/German/Textures/flag.svg"); nothing when the
  // language has no such picture. `name` may leave out ".svg" or ".png".
  std::optional<std::string> GetTexture(std::string_view name) const;

  Language GetLanguage() const { return mLanguage_; }
  const LanguageDict& Dict() const { return languageDict_; }

 private:
  void Load(const std::filesystem::path& resource);

  LanguageDict languageDict_;
  Language mLanguage_;
  std::filesystem::path localisationDir_;  // the folder holding the resource and the picture folders
};

}  // namespace Languages
