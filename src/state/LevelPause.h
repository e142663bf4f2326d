#pragma once

// The level interface opens the pause and the power-up offer; the character and
// everything else that stands still meanwhile read these flags here, below both.
struct LevelPause {
  static inline bool paused = false;       // the level is paused; the character stands still
  static inline bool upgradeMenu = false;  // a power-up offer is open; the character stands still
};
