#pragma once

#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class Button;
class Text;
class UIRect;

// The endless-mode panel of the main menu: the record, what the mode is, the
// top five of the endless leaderboard for one of three periods, and the start
// of a run (100 different levels, four hearts). A player who is not signed in
// is asked whether to start anyway; signing in from that question starts the
// run by itself.
class EndlessMenu : public Component {
 public:
  template <class T>
  using Ref = ComponentRef<T>;

  std::vector<Ref<Button>> button;                  // by index, see the Task operations
  std::vector<Ref<Text>> text;                      // by index, see RefreshText
  std::vector<Ref<Text>> usernames, scores, ranks;  // the five leaderboard rows
  ObjectRef mainMenu;
  Ref<UIRect> logoPos;                      // may be absent
  float floatStrength = 10.0f;              // reference pixels the logo floats up and down
  ObjectRef leaderboard;                    // the table of rows
  ObjectRef noScoreLoaded;                  // shown instead of the table, with label 12 as its message
  ObjectRef posTop;                         // world marker the title hangs from on tall screens
  bool showMusic = false, showSFX = false;  // kept for content; nothing reads them
  float ratioNumber = 0.0f;                 // screen height / screen width
  std::vector<ObjectRef> btn;               // kept for content; nothing reads them
  ObjectRef requestScreen;                  // "not signed in: start anyway?"
  ObjectRef fpsWindow;                      // with label 9 as its hint
  bool showFPS = false;
  float posY = 0.0f;          // the logo's rest height, reference pixels
  ComponentRef<Text> notice;  // says why a run could not start

  static constexpr int buttonCount = 10;
  static constexpr int textCount = 13;
  static constexpr int startHearts = 4;
  static constexpr int menuTopBand = 400;       // highest level a run from this menu draws once levelSP > 300
  static constexpr float fpsWindowTime = 5.0f;  // seconds the frame-rate window stays after a press
  static constexpr float noticeTime = 4.0f;     // seconds the notice stays

  static void Fields(FieldSet<EndlessMenu>& f);
  static void Operations(OperationSet<EndlessMenu>& o);

  void Start() override;
  void Update() override;

  void RefreshText();
  void StartRound();
  void VanishFPS();
  void HideNotice();

  void TaskOnClickStart();
  void TaskOnClickBack();
  void TaskOnClickLeaderboards();
  void TaskOnClickAchievements();
  void TaskOnClickFPS();
  void TaskOnClickYes();
  void TaskOnClickNo();
  void TaskOnClickLogIn();
  void TaskOnClickNextLeaderboardType();
  void TaskOnClickPrevLeaderboardType();

  // The period after `type` going forward (weekly → overall → daily → weekly) or back.
  static int NextLeaderboardType(int type);
  static int PrevLeaderboardType(int type);
  // The identifier of a period's name, or null for a value that names none.
  static const char* PeriodTextId(int type);
  // Single-player level `number` exists as a scene at its build index.
  static bool LevelReady(int number);

 private:
  void BindButtons();
  void PinTitle();
  void PlaceLogo();
  void RefreshLabels();
  void RefreshLeaderboard();
  void PlaceBottomRow();
  void ChangePeriod(int type);
};
