/*
 * Runs the frame around a level list: it fits the header and counter to the screen shape, spaces
 * the bottom row and answers the panel's buttons. Update holds the list while lockScrollbar is
 * set. The page buttons change the page and hand over to PlaceButtons, which refills the list and
 * renews the hold. Two named timers, one for the hold and one for the frame-rate window, end their
 * states independently of each other.
 */
#include "menus/LevelSelect.h"

#include "audio/ButtonClick.h"
#include "interface/GameInterface.h"
#include "localisation/World.h"
#include "menus/MenuLayout.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"
#include "state/ScreenShape.h"

namespace {
constexpr float kBottomRowY = 91.0f;         // reference pixels above the bottom edge
constexpr float kFpsWindowTall = 130.0f;     // reference pixels
constexpr float kFpsWindowRegular = 100.0f;  // reference pixels

// A button that is unbound or has no rectangle is skipped, so panels with different sets of
// buttons can share the row code.
void SetRowX(const ComponentRef<Button>& b, float x) {
  if (Button* button = b.get())
    if (auto* rect = button->GetComponent<UIRect>()) rect->anchoredPosition = {x, kBottomRowY};
}
}  // namespace

void LevelSelect::Fields(FieldSet<LevelSelect>& f) {
  f.Add("backButton", &LevelSelect::backButton)
      .Add("leaderboardsButton", &LevelSelect::leaderboardsButton)
      .Add("achievementsButton", &LevelSelect::achievementsButton)
      .Add("framerateButton", &LevelSelect::framerateButton)
      .Add("maxUpButton", &LevelSelect::maxUpButton)
      .Add("maxDownButton", &LevelSelect::maxDownButton)
      .Add("nextPageBtn1", &LevelSelect::nextPageBtn1)
      .Add("prevPageBtn1", &LevelSelect::prevPageBtn1)
      .Add("nextPageBtn2", &LevelSelect::nextPageBtn2)
      .Add("prevPageBtn2", &LevelSelect::prevPageBtn2)
      .Add("mainMenu", &LevelSelect::mainMenu)
      .Add("fpsWindow", &LevelSelect::fpsWindow)
      .Add("text", &LevelSelect::text)
      .Add("framerateText", &LevelSelect::framerateText)
      .Add("fpsText", &LevelSelect::fpsText)
      .Runtime("curCounter", &LevelSelect::curCounter)
      .Add("counter1", &LevelSelect::counter1)
      .Add("counter2", &LevelSelect::counter2)
      .Add("bar", &LevelSelect::bar)
      .Add("verScrollbar", &LevelSelect::verScrollbar)
      .Add("posTop", &LevelSelect::posTop)
      .Add("counter2Bar", &LevelSelect::counter2Bar)
      .Runtime("lockScrollbar", &LevelSelect::lockScrollbar)
      .Add("scrollView", &LevelSelect::scrollView)
      .Add("top", &LevelSelect::top)
      .Runtime("ratioNumber", &LevelSelect::ratioNumber)
      .Runtime("page", &LevelSelect::page)
      .Runtime("showFPS", &LevelSelect::showFPS)
      .Runtime("levelCount", &LevelSelect::levelCount)
      .Runtime("currentLevel", &LevelSelect::currentLevel)
      .Add("scrollRect", &LevelSelect::scrollRect)
      .Add("contentPanel", &LevelSelect::contentPanel)
      .Add("pageDots", &LevelSelect::pageDots);
}

// Invoke and CancelInvoke refer to these methods by the names given here, so a changed name must
// change in TimeUnlock and TaskOnClickFramerate as well.
void LevelSelect::Operations(OperationSet<LevelSelect>& o) {
  o.Add("UnlockScrollbar", &LevelSelect::UnlockScrollbar).Add("VanishFPS", &LevelSelect::VanishFPS);
}

void LevelSelect::Start() {
  BindButtons();
  // Must come before the two calls below, which both branch on the ratio; until this line it is
  // still 0.
  ratioNumber = Screen::Ratio();
  PlaceTallHeader();
  ChooseCounter(true);
}

void LevelSelect::BindButtons() {
  ButtonBinding::Bind(backButton, this, &LevelSelect::TaskOnClickBack);
  ButtonBinding::Bind(leaderboardsButton, this, &LevelSelect::TaskOnClickLeaderboards);
  ButtonBinding::Bind(achievementsButton, this, &LevelSelect::TaskOnClickAchievements);
  ButtonBinding::Bind(framerateButton, this, &LevelSelect::TaskOnClickFramerate);
  if (!HasPageButtons()) return;
  ButtonBinding::Bind(nextPageBtn1, this, &LevelSelect::TaskOnClickNextPage);
  ButtonBinding::Bind(nextPageBtn2, this, &LevelSelect::TaskOnClickNextPage);
  ButtonBinding::Bind(prevPageBtn1, this, &LevelSelect::TaskOnClickPreviousPage);
  ButtonBinding::Bind(prevPageBtn2, this, &LevelSelect::TaskOnClickPreviousPage);
}

// prevPageBtn1 stands for all four page buttons, so a scene binds the whole set or none. With this
// one missing, the others get no click handler and no place in the row.
bool LevelSelect::HasPageButtons() const { return static_cast<bool>(prevPageBtn1); }

// Tall screens: the title and the band hang from a world marker, and the list
// fills the height between the band and its mirror image at the bottom.
void LevelSelect::PlaceTallHeader() {
  UIRect* window = fpsWindow ? fpsWindow->GetComponent<UIRect>() : nullptr;
  // Regular screens keep the header where the scene put it and only get the lower frame-rate
  // window.
  if (!ScreenShape::IsTall(ratioNumber)) {
    if (window) window->sizeDelta.y = kFpsWindowRegular;
    return;
  }
  Camera* camera = Camera::Main();
  auto* canvas = GetComponent<UIRect>();
  if (camera && canvas && posTop) {
    Vec3 marker = posTop->transform.GetPosition();
    // Midway between the view's top edge and the band, for a camera at height 0. With
    // orthographicSize 10 and the marker at 7, the title goes to (10 + 7 - 1) / 2 = 8, between the
    // edge at 10 and the band at 6.
    Vec3 titleAt{marker.x, (camera->orthographicSize + marker.y - 1.0f) / 2.0f, 0.0f};
    Vec3 bandAt{marker.x, marker.y - 1.0f, 0.0f};
    if (auto* rect = text ? text->GetComponent<UIRect>() : nullptr)
      MenuLayout::SetLocalPosition(*rect, MenuLayout::WorldToUISpace(*canvas, titleAt));
    if (auto* band = top ? top->GetComponent<UIRect>() : nullptr) {
      MenuLayout::SetLocalPosition(*band, MenuLayout::WorldToUISpace(*canvas, bandAt));
      // The band has to be placed first, because its new height is read here. A band at y 700
      // gives a list 1400 high, reaching as far below the centre as above it.
      if (UIRect* list = scrollView.get()) list->sizeDelta = {1080.0f, 2.0f * band->anchoredPosition.y};
    }
  }
  if (window) window->sizeDelta.y = kFpsWindowTall;
}

// Start passes true to settle the page buttons once; PlaceButtons passes false, since a page turn
// only needs the counter picked again.
void LevelSelect::ChooseCounter(bool withPageButtons) {
  bool taller = ratioNumber >= ScreenShape::kTallerRatio;
  curCounter = taller ? counter2 : counter1;
  Visibility::Show(counter1, !taller);
  Visibility::Show(counter2, taller);
  Visibility::Show(counter2Bar, taller);
  if (!withPageButtons || !HasPageButtons()) return;
  // The pair that does not fit the screen is hidden: the first pair on the tallest screens, the
  // second pair on the others.
  Visibility::Show(taller ? nextPageBtn1 : nextPageBtn2, false);
  Visibility::Show(taller ? prevPageBtn1 : prevPageBtn2, false);
}

void LevelSelect::Update() {
  // Repeated each frame, so a scroll during the hold is overridden until UnlockScrollbar clears
  // the flag.
  if (lockScrollbar) LockScrollbar();
  // The key takes the same path as the back button, click sound included. The panel goes inactive
  // there, but the rest of this Update still runs.
  if (Input::GetKeyDown(KeyCode::Escape)) TaskOnClickBack();
  if (Text* t = framerateText.get()) t->text = std::to_string(Time::targetFrameRate);
  PlaceBottomRow();
}

// The row is spaced evenly across the panel: six buttons where the first pair of page
// buttons sits in it, four where it does not (the co-op panel, and the tallest screens,
// which carry their page buttons in the band).
void LevelSelect::PlaceBottomRow() {
  // back, achievements, leaderboards, frame rate, previous page, next page
  static constexpr float six[] = {-400.0f, -240.0f, -80.0f, 80.0f, 240.0f, 400.0f};
  // Exact thirds of the 800 pixel span would fall at 133.3 either side of the centre; rounded to
  // 134, the gaps are 266, 268 and 266.
  static constexpr float four[] = {-400.0f, -134.0f, 134.0f, 400.0f};
  // The tallest screens draw the row in to a span of 660 pixels, in steps of 220.
  static constexpr float taller[] = {-330.0f, -110.0f, 110.0f, 330.0f};
  bool pagesInRow = HasPageButtons() && ratioNumber < ScreenShape::kTallerRatio;
  // Only the six-button table has entries 4 and 5. It is chosen exactly when pagesInRow is true,
  // and the return further down keeps the shorter tables from being read past their end.
  const float* x = ratioNumber >= ScreenShape::kTallerRatio ? taller : pagesInRow ? six : four;
  SetRowX(backButton, x[0]);
  SetRowX(achievementsButton, x[1]);
  SetRowX(leaderboardsButton, x[2]);
  SetRowX(framerateButton, x[3]);
  if (!pagesInRow) return;
  SetRowX(prevPageBtn1, x[4]);
  SetRowX(nextPageBtn1, x[5]);
}

void LevelSelect::ShowPage() {
  Object* dots = pageDots.get();
  if (!dots) return;
  const auto& children = dots->Children();
  // Child i stands for page i + 1: on page 3 the child at index 2 turns dark and the others
  // translucent white. A child without an image keeps its place in the numbering.
  for (size_t i = 0; i < children.size(); ++i)
    if (auto* dot = children[i]->GetComponent<Image>())
      dot->color =
          static_cast<int>(i) + 1 == page ? Color{0.15f, 0.19f, 0.28f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 0.7f};
}

void LevelSelect::TimeUnlock() {
  // Without the cancel, the timer of an earlier placement would end the new hold too soon.
  // Placements at 0.0 and 0.4 seconds unlock at 0.9, not at 0.5.
  CancelInvoke("UnlockScrollbar");
  Invoke("UnlockScrollbar", holdTime);
}

void LevelSelect::UnlockScrollbar() { lockScrollbar = false; }

// Reached from the timer and from the back button. Running it a second time changes nothing, so
// the back button need not cancel a pending timer.
void LevelSelect::VanishFPS() {
  showFPS = false;
  Visibility::Show(fpsWindow, false);
}

void LevelSelect::TaskOnClickBack() {
  // No timer is started here; the next PlaceButtons starts one for the hold.
  lockScrollbar = true;
  ButtonClick::PlayOnSettings();
  VanishFPS();
  Visibility::Show(mainMenu, true);
  GetObject().SetActive(false);
}

void LevelSelect::TaskOnClickLeaderboards() {
  ButtonClick::PlayOnSettings();
  Log::Info("Bestenliste anzeigen");
  GoogleManager::ShowLeaderboard(GameSettings::coopMode
                                     ? GameServiceIds::leaderboard_coop_progress()
                                     : GameServiceIds::leaderboard_singleplayer_progress());
}

void LevelSelect::TaskOnClickAchievements() {
  ButtonClick::PlayOnSettings();
  Log::Info("Achievements anzeigen");
  GoogleManager::ShowAchievements();
}

void LevelSelect::TaskOnClickFramerate() {
  ButtonClick::PlayOnSettings();
  // The first press only opens the window, so the player sees the current rate before changing it.
  // Presses while it is open step to the next rate.
  if (!showFPS) {
    if (Text* t = fpsText.get()) t->text = World::Localisation().GetText("TXT_FPS");
    Visibility::Show(fpsWindow, true);
    showFPS = true;
  } else {
    Time::targetFrameRate =
        GameInterface::NextFrameRate(GameSettings::TruncatedRefreshRate(), Time::targetFrameRate);
  }
  // Only the window's own timer restarts: the list hold keeps running.
  CancelInvoke("VanishFPS");
  Invoke("VanishFPS", fpsWindowTime);
  // Saved on every press, although the one that opens the window leaves the rate as it was.
  PreferenceStore::Instance().SetInt(SaveKeys::framerate, Time::targetFrameRate);
}

void LevelSelect::TaskOnClickNextPage() {
  // Wraps round: page 6 is followed by page 1.
  page = page >= lastPage ? 1 : page + 1;
  PlaceButtons();
}

void LevelSelect::TaskOnClickPreviousPage() {
  // Wraps the other way: page 1 is preceded by page 6, and a value below 1 also lands there.
  page = page <= 1 ? lastPage : page - 1;
  PlaceButtons();
}

void LevelSelect::TaskOnClickMaxUp() {
  ButtonClick::PlayOnSettings();
  // 1 is the top of the list and 0 its bottom, which is why the value in TaskOnClickMaxDown falls
  // as the level rises.
  if (ScrollView* view = scrollRect.get()) view->SetVerticalNormalizedPosition(1.0f);
}

void LevelSelect::TaskOnClickMaxDown() {
  ButtonClick::PlayOnSettings();
  // Towards the current level, by the list's fixed button pitch; the bar keeps it within 0..1.
  float value = 0.9866988f - 0.0110308f * static_cast<float>(GameSettings::levelSP - 2);
  if (ScrollView* view = scrollRect.get()) view->SetVerticalNormalizedPosition(value);
}
