#pragma once

#include <string>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class Button;
class Image;
class ScrollView;
class Text;
class UIRect;

// A level-selection panel of the main menu: a scroll list of level buttons
// labelled and unlocked from the progress counters, the progress
// percentage, page turning (single-player panel only), the frame-rate
// setting and the game-services views. The opening code shows the panel,
// sets `page` (or holds the list) and calls PlaceButtons. Split over files:
// set-up, frame and buttons here, placement and the list hold in
// LevelSelectButtons.cpp.
class LevelSelect : public Component {
 public:
  template <class T>
  using Ref = ComponentRef<T>;

  Ref<Button> backButton, leaderboardsButton, achievementsButton, framerateButton;
  Ref<Button> maxUpButton, maxDownButton;                              // left for the scene to bind
  Ref<Button> nextPageBtn1, prevPageBtn1, nextPageBtn2, prevPageBtn2;  // absent on the co-op panel
  ObjectRef mainMenu;                                                  // the panel the back button returns to
  ObjectRef fpsWindow;
  Ref<Text> text;  // title
  Ref<Text> framerateText;
  Ref<Text> fpsText;
  Ref<Text> curCounter;  // counter1 or counter2, by the screen ratio
  Ref<Text> counter1, counter2;
  ObjectRef bar;
  ObjectRef verScrollbar;
  ObjectRef posTop;  // world marker the title and the band are pinned to on tall screens
  ObjectRef counter2Bar;
  bool lockScrollbar = false;  // while set, the list is held at the current level every frame
  Ref<UIRect> scrollView;
  Ref<Image> top;
  float ratioNumber = 0.0f;  // screen height / screen width
  int page = 1;              // single-player page shown, 1..6
  bool showFPS = false;
  int levelCount = 600;    // most single-player levels that can be unlocked
  int currentLevel = 510;  // single-player levels that exist
  Ref<ScrollView> scrollRect;
  Ref<UIRect> contentPanel;
  ObjectRef pageDots;  // one image child per page; the open page's dot is lit (single-player panel)

  static constexpr int pageSize = 100;          // single-player buttons, one page
  static constexpr int coopLevels = 40;         // co-op buttons and levels
  static constexpr int lastPage = 6;            // pages of the single-player campaign
  static constexpr float holdTime = 0.5f;       // seconds the list stays held after a placement
  static constexpr float fpsWindowTime = 5.0f;  // seconds the frame-rate window stays after a press

  static void Fields(FieldSet<LevelSelect>& f);
  static void Operations(OperationSet<LevelSelect>& o);

  void Start() override;
  void Update() override;

  void PlaceButtons();
  void LockScrollbar();
  // The content position that brings `child` (a rectangle in the list) to the view's centre.
  Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const UIRect& child) const;
  void TimeUnlock();
  void UnlockScrollbar();
  void VanishFPS();

  void TaskOnClickBack();
  void TaskOnClickLeaderboards();
  void TaskOnClickAchievements();
  void TaskOnClickFramerate();
  void TaskOnClickNextPage();
  void TaskOnClickPreviousPage();
  void TaskOnClickMaxUp();
  void TaskOnClickMaxDown();

  // The single-player page that holds level `levelSP`: up to 100 → 1 … above 500 → 6.
  static int PageOf(int levelSP);
  // The progress percentage, rounded half to even: (level − 1) / levels × 100.
  static int ProgressPercent(int level, int levels);
  // The name of a level button in the list: "btnLevel (" + index + ")".
  static std::string ButtonName(int index);

 private:
  void BindButtons();
  void PlaceTallHeader();
  void ChooseCounter(bool withPageButtons);
  void PlaceBottomRow();
  void ShowPage();
  void PlaceSinglePlayerButton(Object& button, int index) const;
  void PlaceCoopButton(Object& button, int index) const;
  // The level number beside the lock of a button that cannot be pressed yet; empty otherwise.
  static void SetNumber(Object& button, const std::string& number);
  bool HasPageButtons() const;
};
