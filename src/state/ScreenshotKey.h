#pragma once

#include <filesystem>

// The screenshot key of every scene: each press writes the next free
// "Screenshot<n>.png" into the screenshots folder of the player's data
// folder, so a capture never lands wherever the program happened to start.
class ScreenshotKey {
 public:
  // <data folder>/screenshots
  static std::filesystem::path Folder();
  // The first "Screenshot<n>.png", n = 0, 1, 2 …, that does not exist in `folder`.
  static std::filesystem::path NextFile(const std::filesystem::path& folder);
  // Captures the screen into the next free file; false (and a log line) when
  // nothing is drawn or the folder cannot be made.
  static bool Capture();
};
