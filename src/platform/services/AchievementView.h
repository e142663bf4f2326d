#pragma once

#include <string>

#include "platform/services/ServicesView.h"

class LocalGameServices;

// The local provider's achievement screen: every achievement the game has,
// in its order, unlocked ones with a trophy on a bright row, locked ones
// faded with a lock; the title counts the unlocked ones.
class AchievementView : public ServicesView {
 public:
  static AchievementView& Open(LocalGameServices& services);

  int RowCount() const { return rows_; }
  bool RowUnlocked(int index) const;

 private:
  void Fill(LocalGameServices& services);

  int rows_ = 0;
  std::vector<bool> unlocked_;
};
