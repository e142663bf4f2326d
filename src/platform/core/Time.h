#pragma once

// Engine time. Frame time is scaled by the global time scale; game time is the
// sum of scaled frame times, so it stands still at time scale 0. The game's own
// slow motion (`gameSpeed`) is not the time scale.
class Time {
 public:
  static float deltaTime;          // seconds, scaled by timeScale
  static float unscaledDeltaTime;  // seconds, real
  static double time;              // game time in seconds
  static double unscaledTime;      // real seconds since start
  static float timeScale;          // 1 normal, 0 paused
  static int frameCount;           // frames run so far
  static int targetFrameRate;      // frames per second the main loop aims at; -1: as fast as allowed
  static int vSyncCount;           // 0: off; 1: wait for every vertical blank
  static float maximumDeltaTime;   // longest frame step the clock accepts (seconds)

  // Advances the clock by one frame of `realSeconds`.
  static void Advance(float realSeconds);
  static void Reset();
};
