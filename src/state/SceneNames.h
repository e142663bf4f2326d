#pragma once

#include <string>
#include <string_view>

// The scenes that are no levels, by the names the content carries.
namespace SceneName {
inline constexpr const char* startscreen = "Startscreen";
inline constexpr const char* terms = "AGB";
inline constexpr const char* mainMenu = "MainMenu";
inline constexpr const char* credits = "Credits";
}  // namespace SceneName

// The level scenes' names: "Level" + n and "LevelCoop" + n, n written with at
// least three digits ("Level001", "LevelCoop040").
struct LevelScene {
  bool isLevel = false;  // "Level<n>" or "LevelCoop<n>"
  bool coop = false;     // a co-op level
  int number = 0;        // level number from 1; 0 for other scenes

  static LevelScene Parse(std::string_view sceneName);
  static std::string Name(int number, bool coop);
};
