#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solve/LevelSolver.h"

struct SolveOptions {
  std::string scene;            // --scene: a scene by name
  std::filesystem::path level;  // --level: one description
  std::filesystem::path all;    // --all: the levels folder (sp/ and coop/)
  std::vector<std::filesystem::path> sceneDirs;
  std::filesystem::path content;
  std::filesystem::path write;    // --write: the solution file for --scene
  std::filesystem::path result;   // --result: one JSON line of figures (workers)
  std::filesystem::path summary;  // --summary: with --all, every level's figures, one JSON line each
  std::vector<std::pair<float, float>> startRanges;
  std::vector<ActionFamily> without;
  int margin = 3;
  int noiseRuns = 200;
  int maxPlays = 4000;
  int jobs = 0;  // 0: every core
  int from = 1;
  int to = 9999;
  std::string mode;                 // --mode sp|coop: only those
  bool proveOnly = false;           // re-prove the shipped solution instead of searching
  bool trace = false;               // --trace: every play of the search on stderr
  bool ablation = true;             // tutorials: also show the level needs its mechanic
  std::vector<std::string> passOn;  // options a worker gets as they were given
};

class SolveOptionParser {
 public:
  // nullopt with `error` set on a bad command line.
  static std::optional<SolveOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::optional<ActionFamily> FamilyNamed(const std::string& name);
  static const char* Usage();
};
