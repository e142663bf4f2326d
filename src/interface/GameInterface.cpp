/*
 * Sets up the level's interface and drives it frame by frame. Start clears the shared pause flags,
 * resets the banner state, binds the buttons and creates the finish overlay, then adds the endless
 * and solution parts. Update takes one of three paths, watching a solution, paused or playing, and
 * afterwards runs the offer, the banner and the tutorial steps that all three share. Game mode,
 * coins and power-ups are read from GameSettings, so the same component serves single-player,
 * co-op and endless levels. The small lookup helpers at the end treat a missing widget as nothing
 * to do.
 */
#include "interface/GameInterface.h"

#include "level/LevelOutcome.h"
#include "level/RefreshLFinish.h"
#include "localisation/World.h"
#include "platform/content/SceneLoader.h"
#include "platform/content/Visibility.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "player/CameraMovement.h"
#include "player/Player.h"
#include "state/GameSettings.h"
#include "state/ScreenShape.h"
#include "state/SolutionWatch.h"
#include "state/Tags.h"

// Shared by all instances, so MakeLevelFinish resets it before it creates the overlay of a new
// level.
ObjectLink GameInterface::lFinish;

namespace {
// Five columns 165 apart and centred on zero, in the order of the rects array in
// PlaceTallSettings.
constexpr float kSettingsX[] = {-330.0f, -165.0f, 0.0f, 165.0f, 330.0f};
constexpr float kTallSettingsY = -673.0f;  // reference pixels; the paused step moves the row to its own y
}  // namespace

void GameInterface::Fields(FieldSet<GameInterface>& f) {
  using G = GameInterface;
  f.Add("menuButton", &G::menuButton).Add("continueButton", &G::continueButton);
  f.Add("mainmenuButton", &G::mainmenuButton).Add("exitButton", &G::exitButton);
  f.Add("restartButton", &G::restartButton)
      .Add("sfxButton", &G::sfxButton)
      .Add("musicButton", &G::musicButton);
  f.Add("languageButton", &G::languageButton).Add("leaderboardsButton", &G::leaderboardsButton);
  f.Add("framerateButton", &G::framerateButton).Add("slowmoButton", &G::slowmoButton);
  f.Add("shieldButton", &G::shieldButton).Add("menuButton2", &G::menuButton2);
  f.Add("restartButton2", &G::restartButton2).Add("level", &G::level).Add("levelNr", &G::levelNr);
  f.Add("levelCoop", &G::levelCoop).Add("levelCoopNr", &G::levelCoopNr).Add("startLine", &G::startLine);
  f.Add("tutorial", &G::tutorial).Add("pauseMenu", &G::pauseMenu).Add("levelFinish", &G::levelFinish);
  f.Add("sfxSymbol", &G::sfxSymbol)
      .Add("musicSymbol", &G::musicSymbol)
      .Add("languageSymbol", &G::languageSymbol);
  f.Add("sfxPercent", &G::sfxPercent)
      .Add("musicPercent", &G::musicPercent)
      .Add("heartSymbol", &G::heartSymbol);
  f.Add("heartsText", &G::heartsText).Add("endlessMenu", &G::endlessMenu);
  f.Add("sfxOn", &G::sfxOn)
      .Add("sfxOff", &G::sfxOff)
      .Add("musicOn", &G::musicOn)
      .Add("musicOff", &G::musicOff);
  f.Add("englishFlag", &G::englishFlag).Add("germanFlag", &G::germanFlag).Add("frenchFlag", &G::frenchFlag);
  f.Add("spanishFlag", &G::spanishFlag).Add("italianFlag", &G::italianFlag);
  f.Add("internetPanel", &G::internetPanel).Add("text", &G::text).Add("fpsText", &G::fpsText);
  f.Add("textUpgrade", &G::textUpgrade).Add("textRequest", &G::textRequest);
  f.Add("buttonsUpgrade", &G::buttonsUpgrade).Add("buttonsRequest", &G::buttonsRequest);
  f.Add("horSpeed", &G::horSpeed).Add("verSpeed", &G::verSpeed).Add("alphaSpeed", &G::alphaSpeed);
  f.Add("timerSpeed", &G::timerSpeed).Add("blackCamera", &G::blackCamera);
  f.Add("upgradeWindow", &G::upgradeWindow).Add("requestWindow", &G::requestWindow);
  f.Add("purchaseObject", &G::purchaseObject).Add("notEnoughObject", &G::notEnoughObject);
  f.Add("activatedWindow", &G::activatedWindow).Add("requestExitWindow", &G::requestExitWindow);
  f.Add("fpsWindow", &G::fpsWindow).Add("rectFPSWindow", &G::rectFPSWindow).Add("rectSFX", &G::rectSFX);
  f.Add("rectMusic", &G::rectMusic)
      .Add("rectLang", &G::rectLang)
      .Add("rectLeaderboards", &G::rectLeaderboards);
  f.Add("rectFramerate", &G::rectFramerate).Add("sfxPurchase", &G::sfxPurchase);
  f.Add("shieldPrice", &G::shieldPrice).Add("slowmoPrice", &G::slowmoPrice);
  f.Add("solutionButton", &G::solutionButton).Add("solutionOffer", &G::solutionOffer);
  f.Add("solutionLabel", &G::solutionLabel).Add("solutionText", &G::solutionText);
  // State that the code changes while the level runs is registered through Runtime; the references
  // and tuning values above go through Add.
  f.Runtime("moveHor", &G::moveHor).Runtime("stop", &G::stop).Runtime("beganToMove", &G::beganToMove);
  f.Runtime("enemiesExist", &G::enemiesExist).Runtime("upgradeMenu", &G::upgradeMenu);
  f.Runtime("showSFX", &G::showSFX).Runtime("showMusic", &G::showMusic).Runtime("showFPS", &G::showFPS);
  f.Runtime("runTimer", &G::runTimer).Runtime("timer", &G::timer);
  f.Runtime("solutionOffered", &G::solutionOffered);
}

// Invoke and CancelInvoke name Vertical and VanishActivatePowerUp by these same strings, so the
// spellings must stay in step with the banner and power-up code.
void GameInterface::Operations(OperationSet<GameInterface>& o) {
  o.Add("Vertical", &GameInterface::Vertical).Add("VanishFPS", &GameInterface::VanishFPS);
  o.Add("RefreshPos", &GameInterface::RefreshPos).Add("CanDetectTouch", &GameInterface::CanDetectTouch);
  o.Add("CantDetectTouch", &GameInterface::CantDetectTouch);
  o.Add("VanishActivatePowerUp", &GameInterface::VanishActivatePowerUp);
  o.Add("ShowSFX", &GameInterface::ShowSFX).Add("ShowMusic", &GameInterface::ShowMusic);
}

// Hands this interface's blackCamera to the main camera's CameraMovement. A scene without that
// camera or component is left as it is.
void GameInterface::Awake() {
  Object* cam = SceneManager::Instance().Find("Main Camera");
  if (auto* follow = cam ? cam->GetComponent<CameraMovement>() : nullptr)
    follow->blackCamera = blackCamera.get();
}

void GameInterface::Start() {
  // The volume given here reflects the sound setting at level start; PlayPurchase works it out
  // again before it plays.
  purchaseSource = GameSettings::AddAudio(GetObject(), sfxPurchase.name, false, false,
                                          GameSettings::sfx ? 1.0f : 0.0f, 30.0f);
  // The flag outlives the scene. Restart and main menu leave the pause overlay without clearing
  // it, so without this line the next level would begin in PausedStep.
  LevelPause::paused = false;
  // An offer left open when the last level was left must not freeze this one.
  LevelPause::upgradeMenu = false;
  // Both alphas start at 1 and count down in BannerRise; the first one reaching zero ends the
  // banner.
  alphaColor = {1, 1, 1, 1};
  blackColor = {0, 0, 0, 1};
  // moveHor selects the slide before the rise, and can allows the slide to schedule its own end
  // once.
  moveHor = can = true;
  // Must come before BindButtons: BindPowerUps sets enemiesExist when it finds an enemy, and
  // clearing it afterwards would keep the shield button hidden.
  stop = beganToMove = enemiesExist = false;
  // Three digits need more room than two, so from level 100 on the word rests 58 pixels further
  // left (-539 instead of -481) and the number 50 further left (622 instead of 672).
  bool below100 = GameSettings::curLevel < 100;
  levelPos = below100 ? Vec3{-481, 0, 0} : Vec3{-539, 0, 0};
  nrPos = below100 ? Vec3{672, 0, 0} : Vec3{622, 0, 0};
  BindButtons();
  std::string nr = LevelNumberText(GameSettings::curLevel);
  SetLabel(levelNr, nr);
  SetLabel(levelCoopNr, nr);
  SetTutorialText();
  PlaceTallSettings();
  MakeLevelFinish();
  showFPS = false;
  // Co-op takes precedence: with both flags set, the endless panel is not set up.
  if (!GameSettings::coopMode && GameSettings::isEndless) SetUpEndless();
  SetUpSolution();
}

void GameInterface::BindButtons() {
  ButtonBinding::Bind(menuButton, this, &GameInterface::TaskOnClickMenu);
  ButtonBinding::Bind(continueButton, this, &GameInterface::TaskOnClickContinue);
  ButtonBinding::Bind(mainmenuButton, this, &GameInterface::TaskOnClickMainMenu);
  ButtonBinding::Bind(exitButton, this, &GameInterface::TaskOnClickExit);
  ButtonBinding::Bind(musicButton, this, &GameInterface::TaskOnClickMusic);
  ButtonBinding::Bind(sfxButton, this, &GameInterface::TaskOnClickSFX);
  ButtonBinding::Bind(languageButton, this, &GameInterface::TaskOnClickLanguage);
  ButtonBinding::Bind(leaderboardsButton, this, &GameInterface::TaskOnClickLeaderboards);
  ButtonBinding::Bind(framerateButton, this, &GameInterface::TaskOnClickFramerate);
  if (!GameSettings::coopMode)
    BindPowerUps();
  else
    HideSinglePlayerControls();
  // Entries 2 and 3 answer the exit question in both modes, while 0 and 1 answer the purchase
  // question and are bound in BindPowerUps. With three entries or fewer, neither exit answer is
  // bound.
  if (buttonsRequest.size() > 3) {
    ButtonBinding::Bind(buttonsRequest[2], this, &GameInterface::TaskOnClickYesExit);
    ButtonBinding::Bind(buttonsRequest[3], this, &GameInterface::TaskOnClickNoExit);
  }
  if (!GameSettings::coopMode) ButtonBinding::Bind(restartButton, this, &GameInterface::TaskOnClickRestart);
}

void GameInterface::BindPowerUps() {
  ButtonBinding::Bind(slowmoButton, this, &GameInterface::TaskOnClickSlowmo);
  ButtonBinding::Bind(shieldButton, this, &GameInterface::TaskOnClickShield);
  // A shield is offered only against enemies. The search runs once, at level start, and
  // PowerUpButtons relies on its result from then on.
  if (SceneManager::Instance().FindWithTag(Tags::enemy)) {
    enemiesExist = true;
  } else if (Button* shieldBtn = shieldButton.get()) {
    shieldBtn->GetObject().SetActive(false);
    shieldBtn->interactable = false;
  }
  // Entry 0 buys and entry 2 goes back. Entry 0 is also the button that UpdateUpgradeWindows
  // disables when the coins do not suffice.
  if (buttonsUpgrade.size() > 2) {
    ButtonBinding::Bind(buttonsUpgrade[0], this, &GameInterface::TaskOnClickPurchase);
    ButtonBinding::Bind(buttonsUpgrade[2], this, &GameInterface::TaskOnClickBack);
  }
  if (buttonsRequest.size() > 1) {
    ButtonBinding::Bind(buttonsRequest[0], this, &GameInterface::TaskOnClickYes);
    ButtonBinding::Bind(buttonsRequest[1], this, &GameInterface::TaskOnClickNo);
  }
}

// Every level carries the same interface; co-op offers no power-ups and no restart.
void GameInterface::HideSinglePlayerControls() {
  for (const Ref<Button>* b : {&shieldButton, &slowmoButton, &restartButton})
    if (Button* button = b->get()) button->GetObject().SetActive(false);
}

// Lays the settings row out for tall screens; below the ratio the positions from the content stay.
void GameInterface::PlaceTallSettings() {
  if (Screen::Ratio() < ScreenShape::kTallerRatio) return;
  // The order must match kSettingsX: sound lands at -330, music at -165, language at 0,
  // leaderboards at 165 and frame rate at 330.
  const Ref<UIRect>* rects[] = {&rectSFX, &rectMusic, &rectLang, &rectLeaderboards, &rectFramerate};
  for (size_t i = 0; i < 5; ++i)
    if (UIRect* r = rects[i]->get()) r->anchoredPosition = {kSettingsX[i], kTallSettingsY};
}

void GameInterface::MakeLevelFinish() {
  SceneManager& sm = SceneManager::Instance();
  Camera* cam = Camera::Main();
  float camY = cam ? cam->GetTransform().GetPosition().y : 0.0f;
  // Drops the link to the previous level's overlay, so that a level without a template name ends
  // up with an empty link.
  lFinish.Reset();
  // The overlay is created at the camera's height, or at 0 without a camera; RefreshPos lines it
  // up again later.
  if (!levelFinish.name.empty())
    lFinish = &SceneLoader::Instantiate(levelFinish.name, GetObject().GetScene(),
                                        {0.0f, camY, RefreshLFinish::depth}, 0.0f);
  Object* p = sm.Find("Player");
  player = p ? p->GetComponent<Player>() : nullptr;
  // Without a Player the outcome links below are not assigned, and PowerUpButtons treats the null
  // pointer as a character that is not following.
  if (!player) return;
  LevelOutcome::levelFinish = lFinish.Get();
  LevelOutcome::endlessMenu = endlessMenu.get();
}

void GameInterface::SetUpEndless() {
  ButtonBinding::Bind(menuButton2, this, &GameInterface::TaskOnClickMainMenu);
  ButtonBinding::Bind(restartButton2, this, &GameInterface::TaskOnClickRestart);
  // Entries 9 and 10 belong to the end panel. PauseTexts writes them again during a pause in an
  // endless run.
  SetText(9, "TXT_RESTART", "Restart");
  SetText(10, "TXT_MAINMENU", "Main Menu");
  Visibility::Show(heartSymbol, true);
  if (Text* t = heartsText.get()) t->text = std::to_string(GameSettings::hearts);
}

void GameInterface::Update() {
  bool single = SinglePlayer();
  if (single && !GameSettings::checkForInternetIngame) Visibility::Show(internetPanel, false);
  if (single) PowerUpButtons();
  // The order gives the solution priority: while it plays, neither the pause keys nor the paused
  // step run. Since one branch is taken per frame, the key press that opens the pause is not also
  // read by PausedStep in that frame.
  if (SolutionWatch::Active())
    WatchStep();
  else if (LevelPause::paused)
    PausedStep();
  else
    PauseKeys();
  SolutionOffer();
  // BannerEnd sets stop after it has removed the labels, which ends these calls.
  if (!stop) Banner();
  TutorialRemoval();
  if (single && GameSettings::isEndless) EndlessLayout();
}

// Scheduled by BannerSlide once word and number have arrived; from the next banner step on,
// BannerRise runs instead.
void GameInterface::Vertical() { moveHor = false; }

void GameInterface::VanishFPS() {
  Visibility::Show(fpsWindow, false);
  showFPS = false;
}

// Moves the finish overlay back to the camera's current height, keeping x at 0 and the fixed
// depth.
void GameInterface::RefreshPos() {
  Object* o = lFinish.Get();
  if (!o) return;
  Camera* cam = Camera::Main();
  o->transform.SetPosition({0.0f, cam ? cam->GetTransform().GetPosition().y : 0.0f, RefreshLFinish::depth});
}

void GameInterface::CanDetectTouch() { GameSettings::canDetectTouch = true; }
void GameInterface::CantDetectTouch() { GameSettings::canDetectTouch = false; }

// Pads single digits only: 0 gives "00", 10 stays "10" and -3 stays "-3".
std::string GameInterface::LevelNumberText(int levelNumber) {
  std::string s = std::to_string(levelNumber);
  return levelNumber >= 0 && levelNumber < 10 ? "0" + s : s;
}

bool GameInterface::SinglePlayer() const { return !GameSettings::coopMode; }

void GameInterface::SetLabel(const ObjectRef& o, const std::string& s) {
  if (Object* obj = o.get())
    if (auto* t = obj->GetComponent<Text>()) t->text = s;
}

// An index past the end gives null just as an empty reference does, so callers need a single check
// and shorter lists are allowed.
Text* GameInterface::TextAt(const std::vector<Ref<Text>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

Button* GameInterface::ButtonAt(const std::vector<Ref<Button>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void GameInterface::SetText(size_t index, std::string_view id, std::string_view fallback) {
  if (Text* t = TextAt(text, index)) t->text = World::TextOr(id, fallback);
}
