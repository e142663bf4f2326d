#pragma once

#include <string>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class Button;
class Image;
class Text;
class UIRect;

// The hub of the game, on the main-menu panel. The other panels of the scene
// (both level selections, the endless menu, character selection and the two
// parts of the shop) sit hidden beside it: a mode button hides this panel and
// shows the chosen one, whose back button shows this one again. Nothing is
// created or destroyed on the way. Split over files: set-up and frame here,
// the buttons in MainMenuButtons.cpp.
class MainMenu : public Component {
 public:
  template <class T>
  using Ref = ComponentRef<T>;

  std::vector<Ref<Button>> button;  // by index, see the Task operations
  std::vector<Ref<Text>> text;      // by index: the labels of labelIds
  ObjectRef levelSelect, levelCoopSelect;
  ObjectRef characterSelect;
  ObjectRef shopMenu, shopMenu2;  // shopMenu carries the ShopMenu
  ObjectRef endlessMenu;
  ObjectRef sfxPercent, musicPercent;  // small panels with one label each: the volume in percent
  Ref<Image> sfxSymbol, musicSymbol, languageSymbol;
  SpriteName sfxOn, sfxOff, musicOn, musicOff;
  SpriteName englishFlag, germanFlag, frenchFlag, spanishFlag, italianFlag;
  Ref<UIRect> logoPos;
  float floatStrength = 12.0f;                      // reference pixels the logo floats up and down
  ObjectRef lvlSym, lockSym;                        // the two lock symbols on the endless button
  Color cNormal{1.0f, 1.0f, 1.0f, 1.0f};            // endless label once the mode is unlocked
  Color cNormalDark{0.15f, 0.19f, 0.28f, 0.6f};     // and its drop shadow
  bool showMusic = false;                           // the music percentage panel is showing
  bool showSFX = false;                             // the sound-effect percentage panel is showing
  float ratioNumber = 0.0f;                         // screen height / screen width
  std::vector<ObjectRef> btn;                       // the five buttons of the bottom row
  ObjectRef requestScreen;                          // the exit question
  float posY = 0.0f;                                // the logo's rest height, reference pixels
  std::string privacyUrlGerman, privacyUrlEnglish;  // from content/settings.json at set-up

  static constexpr int buttonCount = 12;
  static constexpr int textCount = 8;         // the seven of the hub and the shop button's label
  static constexpr float percentTime = 2.0f;  // seconds a volume read-out stays after the last press
  static const char* const labelIds[textCount];
  static const char* const labelFallbacks[textCount];  // null: the label shows the lookup as it is

  static void Fields(FieldSet<MainMenu>& f);
  static void Operations(OperationSet<MainMenu>& o);

  void Start() override;
  void Update() override;

  void RefreshText();
  void SFXIcon();
  void MusicIcon();
  void ShowSFX();    // hides the sound-effect read-out
  void ShowMusic();  // hides the music read-out

  void TaskOnClickSingleplayer();
  void TaskOnClickCoop();
  void TaskOnClickCharacters();
  void TaskOnClickSFX();
  void TaskOnClickLanguage();
  void TaskOnClickTermsOfService();
  void TaskOnClickExit();
  void TaskOnClickMusic();
  void TaskOnClickShop();
  void TaskOnClickYes();
  void TaskOnClickNo();
  void TaskOnClickEndless();
  void TaskOnClickYesEndless();
  void TaskOnClickNoEndless();

  // The weights a tall screen gives the panels' canvases; see FitTallScreen.
  static float EndlessWeight(float ratio);
  // x of the five bottom-row buttons on a screen of this ratio.
  static const float* BottomRowX(float ratio);
  // The next language of the button's cycle, English → German → … → Italian → English.
  static int NextLanguage(int language);
  static bool EndlessUnlocked();

 private:
  void BindButtons();
  void FitTallScreen();
  void StartMusic();
  void PlaceLogo();
  void FloatLogo();
  void ApplyEndlessLock();
  void StoreFirstStartDate();
  void HideReadOuts();
  void SetVolumeText(const ObjectRef& panel, float value);
  void BackKey();

  bool dateStored_ = false;   // the first-start date is settled for this scene load
  int lastUpdateFrame_ = -2;  // to tell a frame in which the panel was shown again
};
