#pragma once

#include <string>
#include <string_view>

// Losses in a row on one campaign level. After a few the level offers to
// play its recorded solution. Kept for the session only: a fresh start of the
// game is a fresh try.
class LossStreak {
 public:
  static constexpr int lossesBeforeOffer = 3;

  // A level scene starts: another level than the one counted starts over at 0.
  static void Enter(std::string_view scene);
  static void Lost(std::string_view scene);
  static void Won();
  // The solution is offered in `scene`.
  static bool OffersSolution(std::string_view scene);
  static int Count() { return count_; }
  static void Reset();

 private:
  static inline std::string scene_;
  static inline int count_ = 0;
};
