#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

// How far the timing of a solution may stray and it still wins.
struct TimingWindow {
  int earliest = 0;  // most frames earlier that still win (≤ 0)
  int latest = 0;    // most frames later that still win (≥ 0)
  int Width() const { return latest - earliest + 1; }
};

struct MarginReport {
  bool wins = false;                  // the solution itself wins
  int actions = 0;                    // gestures in the solution
  std::vector<TimingWindow> windows;  // per gesture, each moved alone, within ±searchRadius
  int narrowestWindow = 0;            // frames: the smallest window width
  bool marginHolds = false;           // every gesture wins moved by any amount up to ±margin
  int noiseRuns = 0;
  int noiseWins = 0;
  double NoiseSuccess() const { return noiseRuns ? static_cast<double>(noiseWins) / noiseRuns : 0.0; }
  double seconds = 0.0;  // level length: frames of the winning play / 60
  uint64_t finalHash = 0;
  int plays = 0;  // level plays the proof took
};

struct MarginSettings {
  int margin = 3;         // frames every gesture must tolerate either way
  int searchRadius = 12;  // how far each window is measured
  int noiseRuns = 200;
  double noiseSigma = 2.0;  // frames, on every gesture at once
  uint32_t seed = 1;
  int maxFrames = 60 * 120;
};

// The timing proof of a solution, by re-playing the level from its start
// with gestures moved in time.
class MarginProof {
 public:
  static MarginReport Prove(const std::string& scene, const std::vector<InputEvent>& solution,
                            const MarginSettings& settings);
  // Moves each gesture to the middle of its window, one after the other, as
  // long as that widens its narrower side; returns the shift of each gesture.
  static std::vector<int> Centre(const std::string& scene, const std::vector<InputEvent>& solution,
                                 int radius, int passes, int maxFrames, int& plays);
  // The shifts of one noisy play: one normal draw (σ frames, rounded) per gesture.
  static std::vector<int> NoiseShifts(int gestures, double sigma, uint32_t seed, int run);
};
