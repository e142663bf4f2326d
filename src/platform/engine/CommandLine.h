#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do. Parse errors carry one line for stderr.
struct LaunchOptions {
  bool headless = false;
  bool fixedStep = false;  // every frame advances the clock by exactly 1/60 s
  int frames = -1;         // -1: run until the window closes
  int width = 1080;        // emulated screen in pixels
  int height = 1920;
  bool sizeGiven = false;
  std::string scene;  // empty: the first scene of the build list
  std::vector<std::string> sceneDirs;
  std::string inputFile;
  std::string recordFile;
  std::string screenshotFile;
  int screenshotFrame = -1;  // -1 with a screenshot file: the last frame
  std::string dataDir;
  std::string contentDir;
  std::string reportFile;
};

struct ParseResult {
  std::optional<LaunchOptions> options;
  std::string error;  // set when options is empty
  bool help = false;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The first problem with the folders and files the options name (a --data-dir
// that is a file, an --input that is missing, a --report that cannot be
// written), as one line; empty when there is none.
std::string CheckLaunchPaths(const LaunchOptions& options);
std::string UsageText();
