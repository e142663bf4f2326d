#pragma once

#include <string>
#include <string_view>

// The level scenes' names: "Level" + n and "LevelCoop" + n, n written with at
// least three digits ("Level001", "LevelCoop040").
struct LevelScene {
  bool isLevel = false;  // "Level<n>" or "LevelCoop<n>"
  bool coop = false;     // a co-op level
  int number = 0;        // level number from 1; 0 for other scenes

  static LevelScene Parse(std::string_view sceneName);
  static std::string Name(int number, bool coop);
};
