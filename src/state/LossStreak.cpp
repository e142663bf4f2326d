/*
 * Ties one running count to one scene name: a loss in another scene switches over first, so its
 * count starts at 1.
 */
#include "state/LossStreak.h"

void LossStreak::Enter(std::string_view scene) {
  if (scene == scene_) return;
  scene_ = std::string(scene);
  count_ = 0;
}

void LossStreak::Lost(std::string_view scene) {
  Enter(scene);
  ++count_;
}

void LossStreak::Won() { count_ = 0; }

bool LossStreak::OffersSolution(std::string_view scene) {
  return scene == scene_ && count_ >= lossesBeforeOffer;
}

void LossStreak::Reset() {
  scene_.clear();
  count_ = 0;
}
