#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/input/InputEvent.h"

// Plays a level's recorded solution through the game itself: the level is
// loaded afresh and the recording drives the input frame by frame at the fixed
// step, as `--input` does. Watching never counts as playing: the power-ups
// bought for the level wait aside, and whatever end the level reaches, the
// player gets the same level back from its start.
class SolutionWatch {
 public:
  // The recording shipped with the level: solutions/<scene>.input in the content folder.
  static std::filesystem::path FileFor(std::string_view scene);
  static bool HasSolution(std::string_view scene);

  // Reads the recording and asks for `scene` afresh with it. A file that cannot
  // be read is one log line naming it, and nothing changes.
  static bool Begin(const std::string& scene);
  static bool Begin(const std::string& scene, const std::filesystem::path& file);
  static bool Active() { return active_; }
  // A finger, the mouse or the back key went down on the device while it played.
  static bool Interrupted();
  // Ends the watch and starts the active level afresh for the player.
  static void StopAndRestart();
  // Ends the watch where it stands (tests, a level left some other way).
  static void End();

  // The recordings are made on a 1080x1920 screen whose camera shows 10 units
  // of height. On another screen each touch keeps its place in the world: the
  // same distance from the screen's centre, in this screen's pixels for
  // `cameraSize` (half the height it shows, in units).
  static void FitToScreen(std::vector<InputEvent>& events, Vec2 screen, float cameraSize);

 private:
  struct PowerUps {
    float gameSpeed = 1.0f;
    bool shield = false;
    bool slowmo = false;
  };
  static PowerUps TakePowerUps();
  static void GivePowerUps(const PowerUps& p);

  static inline bool active_ = false;
  static PowerUps kept_;  // what the player bought, given back when the watch ends
};
