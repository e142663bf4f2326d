/*
 * Shows the scores of one board and one period at a time. Open settles the list of boards, builds
 * the toolbar and shows the first board; after that the tabs call ShowPeriod and the arrows
 * ShowBoard, and both end in Fill, which rebuilds the rows. The toolbar has to exist before the
 * first ShowBoard, because ShowPeriod recolours its three tabs. The view keeps a pointer to the
 * services, which must outlive it.
 */
#include "platform/services/LeaderboardView.h"

#include "platform/core/Scene.h"
#include "platform/services/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using Period = GameServicesClient::Period;

namespace {
// In the same order as the tab names in BuildToolbar: ShowPeriod matches tabs_ to this array by
// index.
constexpr Period kPeriods[] = {Period::Daily, Period::Weekly, Period::AllTime};
constexpr int kLeft = static_cast<int>(TextAnchor::MiddleLeft);
constexpr int kCentre = static_cast<int>(TextAnchor::MiddleCenter);
constexpr int kRight = static_cast<int>(TextAnchor::MiddleRight);
constexpr Color kTabShown{1, 1, 1, 1};
constexpr Color kTabOther{1, 1, 1, 0.45f};
}  // namespace

LeaderboardView& LeaderboardView::Open(LocalGameServices& services, const std::string& leaderboardId) {
  LeaderboardView& view = Create<LeaderboardView>("LeaderboardView");
  view.services_ = &services;
  if (leaderboardId.empty())
    for (const auto& b : services.GetCatalogue().boards) view.boards_.push_back(b.id);
  else
    view.boards_.push_back(leaderboardId);
  // With an empty catalogue the empty id takes the place of a board, so boards_ always has an
  // entry 0 to show.
  if (view.boards_.empty()) view.boards_.push_back(leaderboardId);
  view.BuildToolbar();
  view.ShowBoard(0);
  return view;
}

void LeaderboardView::BuildToolbar() {
  const auto& texts = services_->GetCatalogue().texts;
  const std::string names[] = {texts.daily, texts.weekly, texts.allTime};
  for (int i = 0; i < 3; ++i) {
    const Period period = kPeriods[i];
    // Centres each tab in its third of the toolbar: about 0.17, 0.5 and 0.83 of the width.
    Button& tab = AddButton(Toolbar(), "button_wide", "", {(static_cast<float>(i) + 0.5f) / 3.0f, 0.5f},
                            {0, 0}, {280, 100}, [this, period] { ShowPeriod(period); });
    tab.GetObject().name = "Tab" + std::to_string(i);
    Text& label = AddLabel(tab.GetObject(), names[i], {0, 0}, {1, 1}, 40, kCentre);
    label.color = Color{1, 1, 1, 1};
    label.GetObject().GetComponent<UIRect>()->sizeDelta = {-40, -30};
    tabs_.push_back(&tab.GetObject());
  }
  if (boards_.size() > 1) {
    // Every board: arrows beside the title switch between them.
    Object& panel = *Title().GetObject().Parent();
    // The buttons keep their own copies of this lambda, as the local one ends with the function.
    auto step = [this](int by) {
      const int n = static_cast<int>(boards_.size());
      // Wraps at both ends. In C++ the remainder of a negative number is negative, so n is added
      // before the second one: from board 0 of 3, a step of -1 gives -1, then 2.
      ShowBoard(((board_ + by) % n + n) % n);
    };
    AddButton(panel, "button_round", "icon_page_left", {0, 1}, {inset + 60, -inset - 65}, {120, 120},
              [step] { step(-1); })
        .GetObject()
        .name = "PreviousBoard";
    AddButton(panel, "button_round", "icon_page_right", {1, 1}, {-inset - 60, -inset - 65}, {120, 120},
              [step] { step(1); })
        .GetObject()
        .name = "NextBoard";
  }
}

// A board that the catalogue does not list is titled with its id.
std::string LeaderboardView::BoardTitle(const std::string& id) const {
  for (const auto& b : services_->GetCatalogue().boards)
    if (b.id == id) return b.title;
  return id;
}

// Keeps the chosen period, and fills the rows by way of ShowPeriod.
void LeaderboardView::ShowBoard(int index) {
  board_ = index;
  Title().text = BoardTitle(ShownBoard());
  ShowPeriod(period_);
}

void LeaderboardView::ShowPeriod(Period period) {
  // Stored before Fill, which reads the period from here.
  period_ = period;
  for (int i = 0; i < 3; ++i)
    tabs_[i]->GetComponent<Button>()->normalColor = kPeriods[i] == period ? kTabShown : kTabOther;
  Fill();
}

void LeaderboardView::Fill() {
  // The old rows go first, and their pointers with them, so that rowObjects_ holds just the rows
  // of the present board and period.
  for (Object* row : rowObjects_) row->GetScene().Destroy(*row);
  rowObjects_.clear();
  std::vector<GameServicesClient::Score> scores = services_->Ranked(ShownBoard(), period_);
  rows_ = static_cast<int>(scores.size());
  SetRows(rows_, services_->GetCatalogue().texts.noScores);
  for (int i = 0; i < rows_; ++i) {
    const auto& s = scores[i];
    std::string name = services_->Store().PlayerName(s.userId);
    // The local player's own row is marked.
    Object& row = Row(i, s.userId == LocalGameServices::playerId);
    AddLabel(row, std::to_string(s.rank) + ".", {0, 0}, {0.18f, 1}, 52, kRight).GetObject().name = "Rank";
    // A user without a stored name is shown by id.
    AddLabel(row, name.empty() ? s.userId : name, {0.2f, 0}, {0.72f, 1}, 48, kLeft).GetObject().name = "Name";
    AddLabel(row, s.formattedValue, {0.72f, 0}, {1, 1}, 52, kRight).GetObject().name = "Score";
    rowObjects_.push_back(&row);
  }
}

// Reads the labels back by the object names Fill gave them, in the order rank, name, score. An
// index outside the rows throws std::out_of_range.
std::vector<std::string> LeaderboardView::RowTexts(int index) const {
  std::vector<std::string> texts;
  for (const char* part : {"Rank", "Name", "Score"})
    if (Object* o = rowObjects_.at(index)->FindChild(part)) texts.push_back(o->GetComponent<Text>()->text);
  return texts;
}
