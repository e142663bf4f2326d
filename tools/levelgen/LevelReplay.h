#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Plays one level scene with a recorded input through the real game, headless
// at the fixed 1/60 s step, from a fresh game state and an empty data folder,
// exactly as `tapway --headless --fixed-step --scene NAME --input FILE` would.
struct LevelRun {
  std::string outcome;    // "won" (another scene was asked for), "lost" (the level restarted) or "timeout"
  int frames = 0;         // frames played in the level
  std::string nextScene;  // the scene the win led to
  int progressBefore = 0, progressAfter = 0;  // the campaign's unlocked level (single player or co-op)
  std::string finalHash;                      // see FinalStateHash
  // Per frame: the character's x, y (and the second character's in co-op), then each watched object's x, y.
  std::vector<std::vector<double>> trace;
  std::string error;
};

struct LevelRunRequest {
  std::string scene;
  std::filesystem::path input;
  int maxFrames = 3600;
  std::vector<std::string> watched;
  bool keepTrace = false;
  std::vector<std::filesystem::path> sceneFolders;  // besides the built content
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;
};

// The engine's component types must be registered once before the first run.
void RegisterLevelReplayComponents();
LevelRun PlayLevel(const LevelRunRequest& request);
