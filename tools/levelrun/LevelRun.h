#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

// How one play of a level ended.
enum class RunOutcome { Won, Lost, TimedOut };

const char* RunOutcomeName(RunOutcome outcome);

struct LevelRunResult {
  RunOutcome outcome = RunOutcome::TimedOut;
  int frames = 0;          // frames run, the one that asked for the next scene included
  int progressBefore = 0;  // levelSP (levelCP in co-op) once the level had started
  int progressAfter = 0;   // the same when the run ended
  std::string nextScene;   // the scene the level asked for at its end; empty when it timed out
  uint64_t finalHash = 0;  // FinalStateHash of the state at the end
  std::string error;       // set when the level could not be played at all
  bool Won() const { return outcome == RunOutcome::Won && error.empty(); }
};

struct LevelRunOptions {
  int maxFrames = 60 * 120;  // the run ends as TimedOut after this many frames
  // Called after every frame with the frame's number (0 first); returning
  // false ends the run there as TimedOut. Tools look at the level through it.
  std::function<bool(int frame)> afterFrame;
};

// Plays level scenes through the real game, headless, at the fixed 1/60 s
// step, the way `tapway --headless --fixed-step --scene NAME --input FILE`
// does: each play starts from a fresh game state and an empty save store.
// One session per process (the engine is process-wide).
class LevelRun {
 public:
  // `contentDir` holds the built content (scenes included); `sceneDirs` are
  // more folders to find scenes in (test fixtures). The save store lives in
  // a folder of its own under the system's temporary folder.
  static bool Open(const std::filesystem::path& contentDir,
                   const std::vector<std::filesystem::path>& sceneDirs, std::string& error);
  static void Close();
  static bool IsOpen();

  // Plays `scene` with `input` (frames counted from the level's first frame).
  static LevelRunResult Play(const std::string& scene, const std::vector<InputEvent>& input,
                             const LevelRunOptions& options = {});
  // The same with a recorded input file; a file that cannot be read is the result's error.
  static LevelRunResult PlayFile(const std::string& scene, const std::filesystem::path& inputFile,
                                 const LevelRunOptions& options = {});
};
