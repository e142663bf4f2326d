/*
 * Runs the endless-mode panel. Start measures the screen, places the title and logo and binds the
 * buttons; Update then rewrites labels, leaderboard and bottom row each frame from the shared
 * state in GameSettings and GoogleManager. Button handlers therefore mostly change that state and
 * leave the display to the next frame. StartRound is the one way into a run, reached from the
 * start button when signed in, from the answer yes, or from Update once a sign-in completes while
 * the question is open.
 */
#include "menus/EndlessMenu.h"

#include <cmath>

#include "audio/ButtonClick.h"
#include "audio/MusicPlay.h"
#include "interface/GameInterface.h"
#include "localisation/World.h"
#include "menus/MenuLayout.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "state/EndlessList.h"
#include "state/GameSettings.h"
#include "state/LevelScenes.h"
#include "state/SaveKeys.h"
#include "state/ScreenShape.h"

namespace {
constexpr float kTitlePinRatio = 2.06f;    // from here on the title hangs from the top marker
constexpr float kEndlessRowY = 91.0f;      // reference pixels above the bottom edge
constexpr float kFpsWindowY = 443.0f;      // reference pixels above the bottom edge
constexpr float kEndlessLogoDrop = 70.0f;  // pixels on a 1920-pixel screen
constexpr float kEndlessWindowTall = 130.0f;
constexpr float kEndlessWindowRegular = 100.0f;

struct EndlessLabel {
  const char* id;
  const char* fallback;
};
// Labels 0 to 9; 2 and 3 are built from their text (see RefreshLabels).
constexpr EndlessLabel kEndlessLabels[] = {
    {"TXT_ENDLESS", "Endless"},
    {"TXT_START", "Start"},
    {"TXT_RECORD", "Your record: "},
    {"TXT_DESCRIPTION", "Description:"},
    {"TXT_DESCRIPTION2",
     "Play a random sequence of levels until you run out of hearts. After successfully completing a level, "
     "you'll receive an additional heart."},
    {"TXT_NOTLOGGEDIN", "You're not logged in. Want to start anyway?"},
    {"TXT_YES", "Yes"},
    {"TXT_NO", "No"},
    {"TXT_LOGIN", "Log In"},
    {"TXT_FPS", "The higher the FPS, the smoother the game runs"},
};

// Gives null for an index past the end as well as for an unset entry, so a panel with fewer labels
// still works; callers test the result.
Text* EndlessText(const std::vector<ComponentRef<Text>>& labels, size_t i) {
  return i < labels.size() ? labels[i].get() : nullptr;
}
}  // namespace

void EndlessMenu::Fields(FieldSet<EndlessMenu>& f) {
  f.Add("button", &EndlessMenu::button)
      .Add("text", &EndlessMenu::text)
      .Add("usernames", &EndlessMenu::usernames)
      .Add("scores", &EndlessMenu::scores)
      .Add("ranks", &EndlessMenu::ranks)
      .Add("mainMenu", &EndlessMenu::mainMenu)
      .Add("logoPos", &EndlessMenu::logoPos)
      .Add("floatStrength", &EndlessMenu::floatStrength)
      .Add("leaderboard", &EndlessMenu::leaderboard)
      .Add("noScoreLoaded", &EndlessMenu::noScoreLoaded)
      .Add("posTop", &EndlessMenu::posTop)
      .Runtime("showMusic", &EndlessMenu::showMusic)
      .Runtime("showSFX", &EndlessMenu::showSFX)
      .Runtime("ratioNumber", &EndlessMenu::ratioNumber)
      .Add("btn", &EndlessMenu::btn)
      .Add("requestScreen", &EndlessMenu::requestScreen)
      .Add("fpsWindow", &EndlessMenu::fpsWindow)
      .Runtime("showFPS", &EndlessMenu::showFPS)
      .Runtime("posY", &EndlessMenu::posY)
      .Add("notice", &EndlessMenu::notice);
}

void EndlessMenu::Operations(OperationSet<EndlessMenu>& o) {
  // CancelInvoke and Invoke use these same strings to name the two timed calls.
  o.Add("VanishFPS", &EndlessMenu::VanishFPS).Add("HideNotice", &EndlessMenu::HideNotice);
}

void EndlessMenu::Start() {
  // Has to come first: the title, the logo and the bottom row all choose their layout by this
  // ratio.
  ratioNumber = Screen::Ratio();
  PinTitle();
  if (auto* window = fpsWindow ? fpsWindow->GetComponent<UIRect>() : nullptr)
    window->sizeDelta.y = ScreenShape::IsTall(ratioNumber) ? kEndlessWindowTall : kEndlessWindowRegular;
  BindButtons();
  RefreshText();
  PlaceLogo();
}

void EndlessMenu::PinTitle() {
  // A 1080 × 2160 screen has ratio 2.0 and keeps the scene's title position; 1080 × 2340 has about
  // 2.17 and is pinned.
  if (!(ratioNumber > kTitlePinRatio)) return;
  Camera* camera = Camera::Main();
  auto* canvas = GetComponent<UIRect>();
  Text* title = EndlessText(text, 0);
  auto* rect = title ? title->GetComponent<UIRect>() : nullptr;
  if (!camera || !canvas || !rect || !posTop) return;
  Vec3 marker = posTop->transform.GetPosition();
  // With the camera centred on y = 0, this is the midpoint between the marker and the top of the
  // view, lowered by half a unit: size 6 and marker 4 give (6 + 4 - 1) / 2 = 4.5.
  Vec3 at{marker.x, (camera->orthographicSize + marker.y - 1.0f) / 2.0f, 0.0f};
  MenuLayout::SetLocalPosition(*rect, MenuLayout::WorldToUISpace(*canvas, at));
}

// Meant to run once. It takes the logo's current height as the rest height and scales
// floatStrength in place, so a second call would start from a height already moved by Update and
// scale the swing again.
void EndlessMenu::PlaceLogo() {
  UIRect* logo = logoPos.get();
  if (!logo) return;
  // A scale of zero or less is replaced by 1, since the lines below divide by it.
  float unit = logo->UnitScale() > 0.0f ? logo->UnitScale() : 1.0f;
  float screenShare = static_cast<float>(Screen::height) / 1920.0f;
  posY = logo->anchoredPosition.y;
  // The drop grows with the screen and is then turned into the logo's own units: at 2400 pixels
  // and a unit scale of 1.25 it is 1.25 × 70 / 1.25 = 70.
  if (ratioNumber >= ScreenShape::kTallerRatio) posY += -screenShare * kEndlessLogoDrop / unit;
  floatStrength *= screenShare / unit;
}

void EndlessMenu::BindButtons() {
  // The table below is indexed by button position, so a list of another length is refused as a
  // whole.
  if (button.size() != buttonCount) {
    Log::Error("EndlessMenu needs 10 buttons, has " + std::to_string(button.size()));
    return;
  }
  // The order is the button order in the content. Entries 1 to 4 are also the ones PlaceBottomRow
  // lines up.
  void (EndlessMenu::*const ops[buttonCount])() = {&EndlessMenu::TaskOnClickStart,
                                                   &EndlessMenu::TaskOnClickBack,
                                                   &EndlessMenu::TaskOnClickLeaderboards,
                                                   &EndlessMenu::TaskOnClickAchievements,
                                                   &EndlessMenu::TaskOnClickFPS,
                                                   &EndlessMenu::TaskOnClickYes,
                                                   &EndlessMenu::TaskOnClickNo,
                                                   &EndlessMenu::TaskOnClickLogIn,
                                                   &EndlessMenu::TaskOnClickNextLeaderboardType,
                                                   &EndlessMenu::TaskOnClickPrevLeaderboardType};
  for (int i = 0; i < buttonCount; ++i) {
    auto op = ops[i];
    ButtonBinding::Bind(button[i], this, op);
  }
}

void EndlessMenu::Update() {
  RefreshText();
  // The sine takes seconds as radians, so the logo swings floatStrength above and below posY about
  // once in 6.3 seconds.
  if (UIRect* logo = logoPos.get())
    logo->anchoredPosition.y = posY + static_cast<float>(std::sin(Time::time)) * floatStrength;
  // Carries on after a sign-in made from the question. StartRound hides the question, which keeps
  // this from firing again in the next frame.
  if (MenuLayout::Showing(requestScreen) && GoogleManager::isConnectedToGoogleServices) StartRound();
}

void EndlessMenu::RefreshText() {
  RefreshLabels();
  RefreshLeaderboard();
  PlaceBottomRow();
}

void EndlessMenu::RefreshLabels() {
  const auto& texts = World::Localisation();
  // Labels 10 to 12 are not in the table: the frame rate and the period name are set below, the
  // status message in RefreshLeaderboard.
  for (int i = 0; i < 10; ++i) {
    Text* label = EndlessText(text, i);
    if (!label) continue;
    std::string value = texts.GetText(kEndlessLabels[i].id);
    // A missing text is recognised by this exact marker, so it must stay equal to what the lookup
    // returns.
    bool missing = value == "[TEXT NOT FOUND!]";
    if (i == 2) {
      // The record line falls back as a whole.
      std::string record = std::to_string(GameSettings::record);
      // The fallback already ends in a colon and a space, while a found text gets a space added: a
      // record of 12 falls back to "Your record: 12".
      value = missing ? std::string(kEndlessLabels[i].fallback) + record : value + " " + record;
    } else if (i == 3) {
      // The fallback brings its own colon; a found text gets one here.
      value = missing ? kEndlessLabels[i].fallback : value + ":";
    } else if (missing) {
      value = kEndlessLabels[i].fallback;
    }
    label->text = value;
  }
  if (Text* fps = EndlessText(text, 10)) fps->text = std::to_string(Time::targetFrameRate);
  // An unknown period gives null and leaves label 11 as it was.
  if (const char* period = PeriodTextId(GameSettings::leaderboardType))
    if (Text* name = EndlessText(text, 11)) name->text = texts.GetText(period);
}

void EndlessMenu::RefreshLeaderboard() {
  bool loaded = GoogleManager::scoreLoaded == 1;
  Visibility::Show(leaderboard, loaded);
  Visibility::Show(noScoreLoaded, !loaded);
  if (!loaded)
    if (Text* status = EndlessText(text, 12)) {
      // Any state other than 1 or 2 reads as still loading. State 2 has no table to show, and the
      // message then depends on whether the player is signed in.
      const char* id = GoogleManager::scoreLoaded != 2              ? "TXT_LOADING"
                       : GoogleManager::isConnectedToGoogleServices ? "TXT_NOSCORES3"
                                                                    : "TXT_NOSCORES2";
      status->text = World::Localisation().GetText(id);
    }
  // The score list sets the number of rows handled; names and ranks may be shorter, but entries
  // beyond the scores are not touched.
  for (size_t r = 0; r < scores.size(); ++r) {
    // Keeps the index inside the score tables; rows past topRows are blanked.
    bool inTable = r < static_cast<size_t>(GoogleManager::topRows);
    // The conditional yields a temporary string, which the reference keeps alive until the end of
    // this pass.
    const std::string& name = inTable ? GoogleManager::userName[r] : std::string();
    if (Text* t = scores[r].get()) t->text = inTable ? GoogleManager::playerScore[r] : std::string();
    if (r < usernames.size())
      if (Text* t = usernames[r].get()) t->text = name;
    // A row without a name gets no rank, so an emptied table doesn't show bare numbers; row 0 with
    // a name shows "#1".
    if (r < ranks.size())
      if (Text* t = ranks[r].get()) t->text = name.empty() ? "" : "#" + std::to_string(r + 1);
  }
}

void EndlessMenu::PlaceBottomRow() {
  if (fpsWindow)
    if (auto* rect = fpsWindow->GetComponent<UIRect>()) rect->anchoredPosition.y = kFpsWindowY;
  static constexpr float regular[] = {-400.0f, -134.0f, 134.0f, 400.0f};
  // Tall screens get a tighter row, with the buttons 220 apart and still centred on 0.
  static constexpr float tall[] = {-330.0f, -110.0f, 110.0f, 330.0f};
  const float* x = ScreenShape::IsTall(ratioNumber) ? tall : regular;
  for (int i = 0; i < 4; ++i) {
    // Skips button 0, the start button, which keeps its place from the scene.
    size_t at = static_cast<size_t>(i) + 1;
    if (at < button.size() && button[at])
      MenuLayout::SetAnchored(&button[at]->GetObject(), {x[i], kEndlessRowY});
  }
}

// Types run from 0 to 2: after 2 comes 0, because 2 + 1 is above the limit.
int EndlessMenu::NextLeaderboardType(int type) { return type + 1 > 2 ? 0 : type + 1; }

// Going back from 0 gives -1, which wraps to 2.
int EndlessMenu::PrevLeaderboardType(int type) { return type - 1 < 0 ? 2 : type - 1; }

const char* EndlessMenu::PeriodTextId(int type) {
  switch (type) {
    case 0:
      return "TXT_WEEKLY";
    case 1:
      return "TXT_OVERALL";
    case 2:
      return "TXT_DAILY";
    default:
      return nullptr;
  }
}

// A run needs its levels as scenes. Until the campaign is in the content the
// panel says so and stays, rather than flashing a level that is not there.
bool EndlessMenu::LevelReady(int number) {
  const auto& list = SceneManager::Instance().BuildList();
  // Level 1 sits at firstLevelIndex itself, so level 3 is two places further on.
  int index = number + LevelScenes::firstLevelIndex - 1;
  // The range tests come first so that the list is not read outside its bounds.
  return index >= 0 && index < static_cast<int>(list.size()) && LevelScenes::Exists(list[index]);
}

void EndlessMenu::HideNotice() {
  if (Text* t = notice.get()) t->GetObject().SetActive(false);
}

void EndlessMenu::StartRound() {
  // The run is drawn into a local list, so a start that fails below leaves the game state as it
  // was.
  std::vector<int> list = EndlessList::NewRun(GameSettings::levelSP, menuTopBand);
  Visibility::Show(requestScreen, false);
  // Just the first level is tested here, as it is the one about to be loaded.
  if (!LevelReady(list[0])) {
    Log::Warning("Endless run: level " + std::to_string(list[0]) + " is not made yet");
    if (Text* t = notice.get()) {
      t->text = World::TextOr("TXT_NOLEVELYET", "The levels of endless runs are not ready yet.");
      t->GetObject().SetActive(true);
    }
    // Drops the timer of an earlier attempt. Without this, a second press after 3 seconds would
    // lose its notice 1 second later instead of after the full 4.
    CancelInvoke("HideNotice");
    Invoke("HideNotice", noticeTime);
    return;
  }
  // The music stops only once it is certain that the run starts.
  if (MusicPlay::Instance) MusicPlay::Instance->Stop();
  GameSettings::coopMode = false;
  GameSettings::isEndless = true;
  GameSettings::hearts = startHearts;
  GameSettings::curLevel = 1;
  GameSettings::endlessLevel = 0;
  // The local list is given away here, so the lines below read the levels from GameSettings.
  GameSettings::levelList = std::move(list);
  Log::Info("Level: " + std::to_string(GameSettings::levelList[0]));
  // endlessLevel is an index into levelList and was just set to 0, so this loads the first level
  // drawn.
  LevelScenes::LoadLevelNumber(GameSettings::levelList[GameSettings::endlessLevel]);
}

void EndlessMenu::TaskOnClickStart() {
  ButtonClick::PlayOnSettings();
  // A signed-in player starts at once; otherwise the question opens and the run waits for an
  // answer.
  if (GoogleManager::isConnectedToGoogleServices)
    StartRound();
  else if (!MenuLayout::Showing(requestScreen))
    Visibility::Show(requestScreen, true);
}

void EndlessMenu::TaskOnClickYes() {
  ButtonClick::PlayOnSettings();
  StartRound();
}

void EndlessMenu::TaskOnClickNo() {
  ButtonClick::PlayOnSettings();
  Visibility::Show(requestScreen, false);
}

void EndlessMenu::TaskOnClickLogIn() {
  ButtonClick::PlayOnSettings();
  // This only begins the sign-in. Update starts the run when the connection is reported, provided
  // the question is still open; answering no in the meantime prevents that.
  if (GoogleManager::Instance) GoogleManager::Instance->SignIn();
}

void EndlessMenu::ChangePeriod(int type) {
  // Set before the request below, which passes the board but not the period.
  GameSettings::leaderboardType = type;
  PreferenceStore::Instance().SetInt(SaveKeys::leaderboardType, type);
  // The rows empty at once and fill again when the new period's scores arrive.
  GoogleManager::userName.fill("");
  GoogleManager::playerScore.fill("");
  GoogleManager::DisplayTop5InLeaderboard(GameServiceIds::leaderboard_endless_mode());
}

void EndlessMenu::TaskOnClickNextLeaderboardType() {
  ChangePeriod(NextLeaderboardType(GameSettings::leaderboardType));
}

void EndlessMenu::TaskOnClickPrevLeaderboardType() {
  ChangePeriod(PrevLeaderboardType(GameSettings::leaderboardType));
}

void EndlessMenu::TaskOnClickLeaderboards() {
  ButtonClick::PlayOnSettings();
  Log::Info("Bestenliste anzeigen");
  GoogleManager::ShowLeaderboard(GameServiceIds::leaderboard_endless_mode());
}

void EndlessMenu::TaskOnClickAchievements() {
  ButtonClick::PlayOnSettings();
  Log::Info("Achievements anzeigen");
  GoogleManager::ShowAchievements();
}

void EndlessMenu::TaskOnClickBack() {
  ButtonClick::PlayOnSettings();
  // Closes the window together with its flag, so that the panel comes back with both in the same
  // state.
  VanishFPS();
  Visibility::Show(mainMenu, true);
  GetObject().SetActive(false);
}

void EndlessMenu::VanishFPS() {
  // Flag and window change together: if the flag stayed true, the next press would change the rate
  // while the window is hidden.
  showFPS = false;
  Visibility::Show(fpsWindow, false);
}

void EndlessMenu::TaskOnClickFPS() {
  ButtonClick::PlayOnSettings();
  // The first press just shows the current rate; presses while the window is open step to the next
  // one.
  if (!showFPS) {
    Visibility::Show(fpsWindow, true);
    showFPS = true;
  } else {
    Time::targetFrameRate =
        GameInterface::NextFrameRate(GameSettings::TruncatedRefreshRate(), Time::targetFrameRate);
  }
  // Each press restarts the countdown: presses at 0 and 3 seconds close the window at 8, not at 5.
  CancelInvoke("VanishFPS");
  Invoke("VanishFPS", fpsWindowTime);
  PreferenceStore::Instance().SetInt(SaveKeys::framerate, Time::targetFrameRate);
}
