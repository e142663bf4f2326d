#pragma once

#include <filesystem>

// Where the game reads its content and keeps the player's data. Set once at
// start-up from the command line; tests point both at folders of their own.
class Paths {
 public:
  static const std::filesystem::path& ContentDir();
  static const std::filesystem::path& DataDir();
  static void SetContentDir(std::filesystem::path dir);
  static void SetDataDir(std::filesystem::path dir);  // created if missing
};
