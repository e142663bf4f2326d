/*
 * Builds the achievement list from the provider's catalogue and its stored states. Open creates
 * the view and fills it in a single pass, so the rows show the state at opening. Fill appends to
 * unlocked_ and is meant to run once per view.
 */
#include "platform/services/AchievementView.h"

#include "platform/services/LocalGameServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
constexpr float kLockedAlpha = 0.5f;
}

AchievementView& AchievementView::Open(LocalGameServices& services) {
  AchievementView& view = Create<AchievementView>("AchievementView");
  view.Fill(services);
  return view;
}

void AchievementView::Fill(LocalGameServices& services) {
  const auto& catalogue = services.GetCatalogue();
  rows_ = static_cast<int>(catalogue.achievements.size());
  SetRows(rows_, "");
  int unlockedCount = 0;
  for (int i = 0; i < rows_; ++i) {
    const auto& info = catalogue.achievements[i];
    auto state = services.Store().AchievementState(info.id);
    // An achievement with no stored state counts as locked.
    const bool unlocked = state && state->unlocked;
    unlockedCount += unlocked;
    unlocked_.push_back(unlocked);
    Object& row = Row(i, unlocked);
    Image& icon = AddPicture(row, unlocked ? "icon_achievements" : "lock", {0.09f, 0.5f}, {90, 90});
    icon.GetObject().name = "Icon";
    Text& title =
        AddLabel(row, info.title, {0.18f, 0}, {0.68f, 1}, 50, static_cast<int>(TextAnchor::MiddleLeft));
    title.GetObject().name = "Title";
    Text& status = AddLabel(row, unlocked ? "100%" : catalogue.texts.locked, {0.62f, 0}, {1, 1}, 40,
                            static_cast<int>(TextAnchor::MiddleRight));
    status.GetObject().name = "State";
    if (!unlocked) {
      // Faded, as a phone shows what is still to earn.
      icon.color.a = title.color.a = status.color.a = kLockedAlpha;
      // Any progress above zero replaces the locked text. The cast drops the fraction, so 99.7
      // reads "99%" and a locked row does not round up to 100%.
      if (state && state->percent > 0) status.text = std::to_string(static_cast<int>(state->percent)) + "%";
    }
  }
  Title().text = std::to_string(unlockedCount) + " / " + std::to_string(rows_);
  // Hung on the title's parent, so it is placed against the panel and not the title's text.
  Image& trophy = AddPicture(*Title().GetObject().Parent(), "icon_achievements", {0.5f, 1}, {110, 110});
  trophy.GetObject().GetComponent<UIRect>()->anchoredPosition = {-200, -135};
}

// An index outside the rows throws std::out_of_range.
bool AchievementView::RowUnlocked(int index) const { return unlocked_.at(index); }
