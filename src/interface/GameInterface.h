#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/ObjectLink.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "state/LevelPause.h"

class AudioSource;
class Button;
class Image;
class Player;
class Text;
class UIRect;

// The level's interface: the level banner, the tutorial text, the pause
// overlay with its settings row, the power-up offers and the end panel of an
// endless run. Split over files by concern: set-up and frame
// (GameInterface.cpp), banner and tutorial (GameInterfaceBanner.cpp), pause,
// restart and exit (GameInterfacePause.cpp), power-ups
// (GameInterfacePowerUps.cpp), the settings row (GameInterfaceSettings.cpp) and
// the recorded solution offered after losses in a row (GameInterfaceSolution.cpp).
class GameInterface : public Component {
 public:
  template <class T>
  using Ref = ComponentRef<T>;

  static ObjectLink lFinish;  // the level-finish overlay made on the first frame

  // Pause overlay and end panel.
  Ref<Button> menuButton, continueButton, mainmenuButton, exitButton, restartButton;
  Ref<Button> sfxButton, musicButton, languageButton, leaderboardsButton, framerateButton;
  Ref<Button> slowmoButton, shieldButton;
  Ref<Button> menuButton2, restartButton2;
  // Banner: the word and the number; the co-op pair and start line may be absent.
  ObjectRef level, levelNr, levelCoop, levelCoopNr, startLine;
  ObjectRef tutorial;
  ObjectRef pauseMenu;
  TemplateName levelFinish;
  Ref<Image> sfxSymbol, musicSymbol, languageSymbol;
  ObjectRef sfxPercent, musicPercent;
  ObjectRef heartSymbol;
  Ref<Text> heartsText;
  ObjectRef endlessMenu;
  SpriteName sfxOn, sfxOff, musicOn, musicOff;
  SpriteName englishFlag, germanFlag, frenchFlag, spanishFlag, italianFlag;
  ObjectRef internetPanel;
  std::vector<Ref<Text>> text;  // overlay and end-panel texts, by the index tables of the interface
  Ref<Text> fpsText;
  std::vector<Ref<Text>> textUpgrade, textRequest;
  std::vector<Ref<Button>> buttonsUpgrade, buttonsRequest;
  float horSpeed = 2000.0f;  // banner slide, reference pixels per second
  float verSpeed = 600.0f;   // banner rise, reference pixels per second
  float alphaSpeed = 1.5f;   // banner fade, alpha per second
  float timerSpeed = 0.6f;   // seconds the banner rests between slide and rise
  ObjectRef blackCamera;
  ObjectRef upgradeWindow, requestWindow, purchaseObject, notEnoughObject, activatedWindow;
  ObjectRef requestExitWindow;
  ObjectRef fpsWindow;
  Ref<UIRect> rectFPSWindow, rectSFX, rectMusic, rectLang, rectLeaderboards, rectFramerate;
  SoundName sfxPurchase;
  int shieldPrice = 500;   // coins
  int slowmoPrice = 1000;  // coins
  // The recorded solution: its button in the pause overlay, the offer on the
  // level after losses in a row, and the label shown while it plays.
  Ref<Button> solutionButton, solutionOffer;
  ObjectRef solutionLabel;
  std::vector<Ref<Text>> solutionText;  // pause button, offer, label, its hint

  // Run-time state.
  float timerCheck = 0.5f;  // seconds; belongs to the connection notice
  std::string dots;
  Vec3 levelPos, nrPos;  // banner targets, reference pixels
  Color alphaColor, blackColor;
  bool moveHor = true, can = true, stop = false, beganToMove = false, enemiesExist = false;
  bool showMusic = false, showSFX = false, showFPS = false, runTimer = false;
  float timer = 0.0f;            // seconds left on the read-out timer, real time
  int upgradeMenu = -1;          // the offer shown: 1 shield, 0 slow motion
  bool solutionOffered = false;  // this level offers its solution
  Player* player = nullptr;
  AudioSource* purchaseSource = nullptr;

  static void Fields(FieldSet<GameInterface>& f);
  static void Operations(OperationSet<GameInterface>& o);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Small operations for the content's controls.
  void Vertical();
  void VanishFPS();
  void RefreshPos();
  void CanDetectTouch();
  void CantDetectTouch();

  // Pause, restart and exit.
  void TaskOnClickMenu();
  void TaskOnClickContinue();
  void TaskOnClickRestart();
  void TaskOnClickMainMenu();
  void TaskOnClickExit();
  void TaskOnClickYesExit();
  void TaskOnClickNoExit();
  void TaskOnClickLeaderboards();

  // Power-ups.
  void TaskOnClickShield();
  void TaskOnClickSlowmo();
  void TaskOnClickPurchase();
  void TaskOnClickBack();
  void TaskOnClickYes();
  void TaskOnClickNo();
  void UpdateUpgradeWindows();
  void ActivatePowerUp();
  void VanishActivatePowerUp();

  // The recorded solution.
  void TaskOnClickSolution();

  // Settings row.
  void TaskOnClickSFX();
  void TaskOnClickMusic();
  void TaskOnClickLanguage();
  void TaskOnClickFramerate();
  void SFXIcon();
  void MusicIcon();
  void ShowSFX();
  void ShowMusic();

  // The banner number: two digits at least (7 shows as "07").
  static std::string LevelNumberText(int level);
  // The tutorial text identifier and its English fallback for a scene; empty outside the nine.
  static std::pair<std::string_view, std::string_view> TutorialFor(std::string_view sceneName);
  // The next frame-rate target for display rate `refreshHz` and target `current`.
  static int NextFrameRate(int refreshHz, int current);
  // A text by identifier, or `fallback` when the lookup has none.
  // Clears the shared flags (tests and a level's first frame).

 private:
  // First-frame steps.
  void BindButtons();
  void BindPowerUps();
  void HideSinglePlayerControls();
  void PlaceTallSettings();
  void MakeLevelFinish();
  void SetUpEndless();

  // Frame parts.
  void PowerUpButtons();
  void PausedStep();
  void PauseKeys();
  void Banner();
  void BannerSlide();
  void BannerRise();
  void BannerColours();
  void BannerEnd();
  void SetTutorialText();
  void TutorialRemoval();
  void EndlessLayout();
  void SetUpSolution();
  void WatchStep();
  void SolutionOffer();
  void PauseTexts();
  void SettingsRowStep();
  void ReadoutTimer();
  void HideAllReadouts();

  bool offerGone = false;  // the character has started: the offer stays away

  // Helpers.
  void SetText(size_t index, std::string_view id, std::string_view fallback);
  static void SetLabel(const ObjectRef& o, const std::string& s);
  static Text* TextAt(const std::vector<Ref<Text>>& list, size_t index);
  static Button* ButtonAt(const std::vector<Ref<Button>>& list, size_t index);
  void PlayPurchase();
  void SaveVolumes();
  bool TutorialScene() const;
  bool SinglePlayer() const;
};
