#pragma once

#include <string>

#include "state/SceneNames.h"

// Scene changes that leave a level. A target that is not in the build list,
// or whose scene has not been made yet, is one clear log line and the way
// back to the main menu, never a dead end.
class LevelScenes {
 public:
  static constexpr const char* mainMenu = SceneName::mainMenu;
  static constexpr const char* credits = SceneName::credits;
  static constexpr int firstLevelIndex = 4;  // single-player level n sits at build index n + 3

  // Requests the scene at `buildIndex` for the end of the frame.
  static void LoadBuildIndex(int buildIndex);
  // Single-player level `number` by its build index.
  static void LoadLevelNumber(int number);
  // Requests a scene by name, with the same fallback.
  static void LoadNamed(const std::string& name);
  // A scene file of that name exists.
  static bool Exists(const std::string& name);
};
