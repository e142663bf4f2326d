#pragma once

#include <filesystem>
#include <string>

// Builds every scene file and every template of a content folder, so a fault
// anywhere is found before a player meets it.
class ContentChecker {
 public:
  struct Result {
    bool ok = true;
    std::string error;  // the loader's one line: file, object, field
    int scenes = 0;
    int templates = 0;
  };
  // Scenes: content/scenes/*.json; templates: content/templates/*.json.
  static Result CheckFolder(const std::filesystem::path& contentDir);
};
