#pragma once

#include <vector>

// The random level order of an endless run: 100 different single-player
// levels. How far up the draws reach grows with the campaign progress, so a
// run only offers mechanics the player has met.
class EndlessList {
 public:
  static constexpr int length = 100;
  static constexpr int easyCount = 4;  // a new run opens with this many levels from 1..20
  static constexpr int easyMax = 20;

  // A new run's list. `topBandMax` is the highest level a draw may give once
  // `levelSP` is above 300: 400 from the endless menu, 390 from the end panel.
  static std::vector<int> NewRun(int levelSP, int topBandMax);
  // After the 100th level: every entry is drawn again, with no easy opening,
  // and a draw may match neither a new entry nor an old one still waiting.
  static void Refill(std::vector<int>& list, int levelSP);
  // The highest level a draw gives at this progress (250, 298 or topBandMax).
  static int BandMax(int levelSP, int topBandMax);

 private:
  static bool Contains(const std::vector<int>& list, int value);
  // A level in 1..max that the list does not hold yet.
  static int DrawFresh(const std::vector<int>& list, int max);
};
