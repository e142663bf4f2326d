#pragma once

#include <string>
#include <vector>

#include "platform/services/GameServicesClient.h"
#include "platform/services/ServicesView.h"

class LocalGameServices;

// The local provider's leaderboard screen: one board (or every board, with a
// switch between them), a tab per period, and the ranked rows with rank,
// name and score. The player's own rows stand out.
class LeaderboardView : public ServicesView {
 public:
  // Opens the board `leaderboardId`; empty: every board the game has, the first one first.
  static LeaderboardView& Open(LocalGameServices& services, const std::string& leaderboardId);

  void ShowPeriod(GameServicesClient::Period period);
  void ShowBoard(int index);  // into the boards of this view
  GameServicesClient::Period ShownPeriod() const { return period_; }
  const std::string& ShownBoard() const { return boards_.at(board_); }
  int RowCount() const { return rows_; }
  // The texts of row `index`: rank, name, score.
  std::vector<std::string> RowTexts(int index) const;

 private:
  void Fill();
  void BuildToolbar();
  std::string BoardTitle(const std::string& id) const;

  LocalGameServices* services_ = nullptr;
  std::vector<std::string> boards_;
  int board_ = 0;
  GameServicesClient::Period period_ = GameServicesClient::Period::AllTime;
  int rows_ = 0;
  std::vector<Object*> rowObjects_;
  std::vector<Object*> tabs_;
};
