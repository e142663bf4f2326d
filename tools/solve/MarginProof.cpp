/*
 * Measures how far a solution's timing may stray by playing the level again with its gestures
 * shifted in time. WindowOf moves one gesture at a time and is the basis of both Centre, which
 * shifts gestures towards the middle of their windows, and Prove, which compares the windows with
 * the required margin. Prove then shifts all gestures together by random amounts from NoiseShifts.
 * Each trial is a whole play, counted through the `plays` reference.
 */
#include "solve/MarginProof.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "levelrun/LevelRun.h"
#include "solve/Gestures.h"
#include "solve/LevelProbe.h"

namespace {
bool WinsWith(const std::string& scene, const Gestures& g, const std::vector<int>& shift, int maxFrames,
              int& plays) {
  LevelRunOptions options;
  options.maxFrames = maxFrames;
  ++plays;
  return LevelRun::Play(scene, g.Shifted(shift), options).Won();
}

// Scans outwards from the solution's own timing until the first loss on each side.
TimingWindow WindowOf(const std::string& scene, const Gestures& g, std::vector<int> shift, int gesture,
                      int radius, int maxFrames, int& plays) {
  TimingWindow w;
  // `shift` is a local copy, and the window is relative to the shift the gesture already has.
  int base = shift[static_cast<size_t>(gesture)];
  // Wins beyond a loss do not count: winning at +1, +2 and +4 but not at +3 gives a latest of 2.
  for (int d = 1; d <= radius; ++d) {
    shift[static_cast<size_t>(gesture)] = base + d;
    if (!WinsWith(scene, g, shift, maxFrames, plays)) break;
    w.latest = d;
  }
  for (int d = 1; d <= radius; ++d) {
    shift[static_cast<size_t>(gesture)] = base - d;
    if (!WinsWith(scene, g, shift, maxFrames, plays)) break;
    w.earliest = -d;
  }
  return w;
}

// Box-Muller on the standard engine, so the draws are the same with every library.
double Normal(std::mt19937& rng) {
  constexpr double kTwoPi = 6.283185307179586;
  // The added 1 keeps u1 above 0, where the logarithm is finite, and the larger divisor keeps it
  // below 1.
  double u1 = (static_cast<double>(rng()) + 1.0) / 4294967297.0;
  double u2 = static_cast<double>(rng()) / 4294967296.0;
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(kTwoPi * u2);
}
}  // namespace

std::vector<int> MarginProof::NoiseShifts(int gestures, double sigma, uint32_t seed, int run) {
  // Each run seeds its own engine, so its shifts can be reproduced without drawing those of the
  // runs before it.
  std::mt19937 rng(seed * 1000003u + static_cast<uint32_t>(run));
  std::vector<int> shift(static_cast<size_t>(gestures));
  for (int& s : shift) s = static_cast<int>(std::lround(Normal(rng) * sigma));
  return shift;
}

std::vector<int> MarginProof::Centre(const std::string& scene, const std::vector<InputEvent>& solution,
                                     int radius, int passes, int maxFrames, int& plays) {
  Gestures g(solution);
  std::vector<int> shift(static_cast<size_t>(g.Count()), 0);
  for (int pass = 0; pass < passes; ++pass) {
    bool moved = false;
    // Each gesture is measured with the earlier moves in place, which can change its window; that
    // is why further passes may still find something to move.
    for (int i = 0; i < g.Count(); ++i) {
      TimingWindow w = WindowOf(scene, g, shift, i, radius, maxFrames, plays);
      // A window of -2 to +8 has its middle at 3, and moving there raises the tighter side from 2
      // to 5. For -3 to +4 the division gives 0 and the gesture stays.
      int middle = (w.earliest + w.latest) / 2;
      // Only a move that leaves more room on the tighter side is worth it.
      if (std::min(-w.earliest, w.latest) < std::min(middle - w.earliest, w.latest - middle)) {
        shift[static_cast<size_t>(i)] += middle;
        moved = true;
      }
    }
    if (!moved) break;
  }
  return shift;
}

MarginReport MarginProof::Prove(const std::string& scene, const std::vector<InputEvent>& solution,
                                const MarginSettings& settings) {
  MarginReport report;
  Gestures g(solution);
  report.actions = g.Count();
  std::vector<int> none(static_cast<size_t>(g.Count()), 0);
  LevelRunOptions options;
  options.maxFrames = settings.maxFrames;
  LevelProbe probe;
  int finishFrame = -1;
  options.afterFrame = [&](int frame) {
    if (frame == 0) probe.Attach();
    bool all = true;
    for (int role = 1; role <= 2; ++role) all = all && probe.Finished(role);
    // Only the first frame with both roles finished is kept. Frame 599 makes a length of 600
    // frames, or 10 seconds.
    if (all && finishFrame < 0) finishFrame = frame;
    return true;
  };
  ++report.plays;
  LevelRunResult base = LevelRun::Play(scene, g.Shifted(none), options);
  report.wins = base.Won();
  // A solution that loses unshifted gets no windows and no noise runs, and marginHolds stays
  // false.
  if (!report.wins) return report;
  report.finalHash = base.finalHash;
  // The level's length is the way to the finish side, without the wait for the next level.
  report.seconds = (finishFrame >= 0 ? finishFrame + 1 : base.frames) / 60.0;
  report.marginHolds = true;
  // Starts at the widest window the radius can show, 25 frames for a radius of 12, and shrinks
  // from there.
  report.narrowestWindow = 2 * settings.searchRadius + 1;
  for (int i = 0; i < g.Count(); ++i) {
    TimingWindow w = WindowOf(scene, g, none, i, settings.searchRadius, settings.maxFrames, report.plays);
    report.windows.push_back(w);
    report.narrowestWindow = std::min(report.narrowestWindow, w.Width());
    // The margin must not exceed searchRadius: windows are not measured beyond it, so a larger
    // margin could not hold.
    if (w.earliest > -settings.margin || w.latest < settings.margin) report.marginHolds = false;
  }
  for (int run = 0; run < settings.noiseRuns; ++run) {
    std::vector<int> shift = NoiseShifts(g.Count(), settings.noiseSigma, settings.seed, run);
    ++report.noiseRuns;
    if (WinsWith(scene, g, shift, settings.maxFrames, report.plays)) ++report.noiseWins;
  }
  return report;
}
