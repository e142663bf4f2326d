/*
 * Sets up the main menu hub and keeps it current. Start reads the screen ratio first, because the
 * tall-screen fit, the bottom row and the logo depend on it, then binds the buttons, reads the
 * settings and starts the music. Update rewrites labels, flag, row positions and sound icons from
 * GameSettings, so a changed language or volume shows without any notification. It also floats the
 * logo around the rest height that Start worked out.
 */
#include "menus/MainMenu.h"

#include <cmath>

#include "audio/MusicPlay.h"
#include "localisation/World.h"
#include "menus/MenuLayout.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/ContentSettings.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"
#include "state/ScreenShape.h"

namespace {
constexpr float kMenuRowY = 91.0f;           // reference pixels above the bottom edge
constexpr float kReferenceHeight = 1920.0f;  // pixels of the screen the logo's motion is written for
constexpr float kLogoDrop = 70.0f;           // pixels the logo sits lower on the tallest screens
constexpr int kItalianLabelSize = 80;        // Italian mode names run long
constexpr int kLabelSize = 96;
constexpr int kUnlockLevel = 50;  // endless mode opens after this level (or one endless result)

// Gives null past the end of the list, so callers treat a label the scene does not have like an
// unbound one.
Text* LabelAt(const std::vector<ComponentRef<Text>>& labels, size_t i) {
  return i < labels.size() ? labels[i].get() : nullptr;
}
}  // namespace

// Index i means the same label here, in labelFallbacks and in the scene's text list, so entries
// must move together. RefreshText also relies on positions 0 to 3, and ApplyEndlessLock on
// position 6.
const char* const MainMenu::labelIds[textCount] = {"TXT_SINGLEPLAYER", "TXT_COOP", "TXT_CHARACTERS",
                                                   "TXT_REQUEST3",     "TXT_YES",  "TXT_NO",
                                                   "TXT_ENDLESS",      "TXT_SHOP"};
// A null entry makes RefreshText ask for the translation without a fallback, as for the endless
// label.
const char* const MainMenu::labelFallbacks[textCount] = {
    "Single-Player", "Co-Op", "Characters", "Are you sure you want to exit the game?",
    "Yes",           "No",    nullptr,      "Shop"};

void MainMenu::Fields(FieldSet<MainMenu>& f) {
  f.Add("button", &MainMenu::button)
      .Add("text", &MainMenu::text)
      .Add("levelSelect", &MainMenu::levelSelect)
      .Add("levelCoopSelect", &MainMenu::levelCoopSelect)
      .Add("characterSelect", &MainMenu::characterSelect)
      .Add("shopMenu", &MainMenu::shopMenu)
      .Add("shopMenu2", &MainMenu::shopMenu2)
      .Add("endlessMenu", &MainMenu::endlessMenu)
      .Add("sfxPercent", &MainMenu::sfxPercent)
      .Add("musicPercent", &MainMenu::musicPercent)
      .Add("sfxSymbol", &MainMenu::sfxSymbol)
      .Add("musicSymbol", &MainMenu::musicSymbol)
      .Add("languageSymbol", &MainMenu::languageSymbol)
      .Add("sfxOn", &MainMenu::sfxOn)
      .Add("sfxOff", &MainMenu::sfxOff)
      .Add("musicOn", &MainMenu::musicOn)
      .Add("musicOff", &MainMenu::musicOff)
      .Add("englishFlag", &MainMenu::englishFlag)
      .Add("germanFlag", &MainMenu::germanFlag)
      .Add("frenchFlag", &MainMenu::frenchFlag)
      .Add("spanishFlag", &MainMenu::spanishFlag)
      .Add("italianFlag", &MainMenu::italianFlag)
      .Add("logoPos", &MainMenu::logoPos)
      .Add("floatStrength", &MainMenu::floatStrength)
      .Add("lvlSym", &MainMenu::lvlSym)
      .Add("lockSym", &MainMenu::lockSym)
      .Add("cNormal", &MainMenu::cNormal)
      .Add("cNormalDark", &MainMenu::cNormalDark)
      .Runtime("showMusic", &MainMenu::showMusic)
      .Runtime("showSFX", &MainMenu::showSFX)
      .Runtime("ratioNumber", &MainMenu::ratioNumber)
      .Add("btn", &MainMenu::btn)
      .Add("requestScreen", &MainMenu::requestScreen)
      .Runtime("posY", &MainMenu::posY)
      .Runtime("privacyUrlGerman", &MainMenu::privacyUrlGerman)
      .Runtime("privacyUrlEnglish", &MainMenu::privacyUrlEnglish);
}

void MainMenu::Operations(OperationSet<MainMenu>& o) {
  o.Add("ShowSFX", &MainMenu::ShowSFX).Add("ShowMusic", &MainMenu::ShowMusic);
}

void MainMenu::Start() {
  GameSettings::checkForInternetIngame = false;
  ratioNumber = Screen::Ratio();
  FitTallScreen();
  BindButtons();
  ContentSettings settings = ContentSettings::ReadDefault();
  privacyUrlGerman = settings.GetString("privacyUrlGerman");
  privacyUrlEnglish = settings.GetString("privacyUrlEnglish");
  RefreshText();
  StartMusic();
  PlaceLogo();
  showMusic = false;
  showSFX = false;
  SFXIcon();
  MusicIcon();
  ApplyEndlessLock();
  StoreFirstStartDate();
}

float MainMenu::EndlessWeight(float ratio) {
  // These four bounds are compared in double precision and the 2.0 in single: a ratio of
  // 2.11 in single precision lies just below 2.11 here, while every other test counts it as 2.11.
  double r = ratio;
  // The ranges overlap and the first match wins: 2.105 gives 0.7 although it is also above 2.1,
  // 2.205 gives 0.6, and 2.25 gives 0.5. A ratio of exactly 2.0 falls through to 0.8.
  if (ratio > 2.0f && r < 2.11) return 0.7f;
  if (r > 2.1 && r < 2.21) return 0.6f;
  if (r > 2.2) return 0.5f;
  return 0.8f;
}

void MainMenu::FitTallScreen() {
  // Regular screens keep the camera and the match values set in the scene.
  if (!ScreenShape::IsTall(ratioNumber)) return;
  MenuLayout::FitTallCamera(ratioNumber);
  for (Object* o : {&GetObject(), levelSelect.get(), levelCoopSelect.get(), characterSelect.get()})
    MenuLayout::SetMatch(o, 0.8f);
  // The one panel whose value depends on how tall the screen is; the others get fixed values.
  MenuLayout::SetMatch(endlessMenu.get(), EndlessWeight(ratioNumber));
  MenuLayout::SetMatch(shopMenu.get(), 0.0f);
  MenuLayout::SetMatch(shopMenu2.get(), 0.8f);
}

void MainMenu::BindButtons() {
  // Buttons are matched to actions by position alone, so with any other count none is bound,
  // rather than some to the wrong action.
  if (button.size() != buttonCount) {
    Log::Error("MainMenu needs 12 buttons, has " + std::to_string(button.size()));
    return;
  }
  // Entry i is the action of button[i] in the scene's list. Endless stands at index 11, which
  // ApplyEndlessLock uses as well, so moving it means changing both.
  void (MainMenu::*const ops[buttonCount])() = {
      &MainMenu::TaskOnClickSingleplayer, &MainMenu::TaskOnClickCoop,
      &MainMenu::TaskOnClickCharacters,   &MainMenu::TaskOnClickSFX,
      &MainMenu::TaskOnClickLanguage,     &MainMenu::TaskOnClickTermsOfService,
      &MainMenu::TaskOnClickExit,         &MainMenu::TaskOnClickMusic,
      &MainMenu::TaskOnClickShop,         &MainMenu::TaskOnClickYes,
      &MainMenu::TaskOnClickNo,           &MainMenu::TaskOnClickEndless};
  for (int i = 0; i < buttonCount; ++i) {
    auto op = ops[i];
    ButtonBinding::Bind(button[i], this, op);
  }
}

void MainMenu::StartMusic() {
  Object* audio = SceneManager::Instance().Find("GameAudio");
  auto* music = audio ? audio->GetComponent<MusicPlay>() : nullptr;
  // Music that is already playing carries on without a restart. A missing menu source counts as
  // not playing.
  if (music && !(music->menuSource && music->menuSource->IsPlaying())) music->Play();
}

// The logo floats about its rest height; on the tallest screens it rests a little lower.
void MainMenu::PlaceLogo() {
  UIRect* logo = logoPos.get();
  if (!logo) return;
  // Converts screen pixels to the logo's own units; the fallback of 1 avoids a division by zero.
  float unit = logo->UnitScale() > 0.0f ? logo->UnitScale() : 1.0f;
  float screenShare = static_cast<float>(Screen::height) / kReferenceHeight;
  posY = logo->anchoredPosition.y;
  // On a screen 2400 pixels high the share is 2400 / 1920 = 1.25, so the drop is 87.5 pixels; with
  // a unit of 1.25 that is 70 in the logo's units.
  if (ratioNumber >= ScreenShape::kTallerRatio) posY += -screenShare * kLogoDrop / unit;
  // Scales the field in place, so this method must run only once for a menu: a second call would
  // scale the motion again and take a floating position for the rest height.
  floatStrength *= screenShare / unit;
}

void MainMenu::FloatLogo() {
  // Measured from posY and not from the last position, so the motion cannot drift and stays within
  // floatStrength of the rest height.
  if (UIRect* logo = logoPos.get())
    logo->anchoredPosition.y = posY + static_cast<float>(std::sin(Time::time)) * floatStrength;
}

// With no endless result, a levelSP of 50 is still locked and 51 opens the mode.
bool MainMenu::EndlessUnlocked() { return GameSettings::levelSP > kUnlockLevel || GameSettings::record >= 1; }

void MainMenu::ApplyEndlessLock() {
  if (!EndlessUnlocked()) {
    // BindButtons accepts a wrong count with only a log entry, so the index is checked again here.
    if (button.size() > 11 && button[11]) button[11]->interactable = false;
    return;
  }
  // Works in one direction: the lock symbols are hidden here, and this method never brings them
  // back.
  Visibility::Show(lvlSym, false);
  Visibility::Show(lockSym, false);
  if (Text* label = LabelAt(text, 6)) {
    label->color = cNormal;
    if (auto* shadow = label->GetComponent<Shadow>()) shadow->effectColor = cNormalDark;
  }
}

void MainMenu::Update() {
  // A gap in the frame numbers means Update did not run in the previous frame. If it last ran in
  // frame 100 and now runs in 250, 100 differs from 249 and the menu counts as just shown. The
  // comparison must come before the new frame number is stored.
  bool justShown = lastUpdateFrame_ != Time::frameCount - 1;
  lastUpdateFrame_ = Time::frameCount;
  RefreshText();
  FloatLogo();
  SFXIcon();
  MusicIcon();
  // Repeats the attempt made in Start for as long as dateStored_ is unset.
  if (!dateStored_) StoreFirstStartDate();
  // The key that closed another panel in this frame must not also reach the hub.
  if (!justShown && Input::GetKeyDown(KeyCode::Escape)) BackKey();
}

void MainMenu::RefreshText() {
  for (int i = 0; i < textCount; ++i) {
    Text* label = LabelAt(text, i);
    if (!label) continue;
    label->text = labelFallbacks[i] ? World::TextOr(labelIds[i], labelFallbacks[i])
                                    : World::Localisation().GetText(labelIds[i]);
    // Applies to the first four labels, the exit question at index 3 included. The size is set for
    // either case, so changing from Italian to another language restores 96.
    if (i <= 3) label->maxSize = GameSettings::language == Language::Italian ? kItalianLabelSize : kLabelSize;
  }
  if (Image* flag = languageSymbol.get()) {
    // The language value is the index, so the order must follow the Language values. A value
    // outside 0 to 4 leaves the flag as it is, and the comparison skips needless sprite changes.
    const SpriteName* flags[] = {&englishFlag, &germanFlag, &frenchFlag, &spanishFlag, &italianFlag};
    int at = static_cast<int>(GameSettings::language);
    if (at >= 0 && at < 5 && !(flag->sprite == *flags[at])) flag->sprite = *flags[at];
  }
  const float* x = BottomRowX(ratioNumber);
  // Each position table has five entries, so further buttons are left where they are.
  for (size_t i = 0; i < btn.size() && i < 5; ++i) MenuLayout::SetAnchored(btn[i].get(), {x[i], kMenuRowY});
}

const float* MainMenu::BottomRowX(float ratio) {
  static constexpr float regular[] = {-400.0f, -200.0f, 0.0f, 200.0f, 400.0f};
  static constexpr float taller[] = {-330.0f, -165.0f, 0.0f, 165.0f, 330.0f};
  // A ratio equal to kTallerRatio counts as taller, as it does in PlaceLogo, so the row and the
  // logo switch at the same point.
  return ratio < ScreenShape::kTallerRatio ? regular : taller;
}

void MainMenu::SFXIcon() {
  // Only a volume above 0 counts as on, however quiet it is.
  if (Image* icon = sfxSymbol.get()) icon->sprite = GameSettings::sfxValue > 0.0f ? sfxOn : sfxOff;
}

void MainMenu::MusicIcon() {
  if (Image* icon = musicSymbol.get()) icon->sprite = GameSettings::musicValue > 0.0f ? musicOn : musicOff;
}

// Hides the percentage and clears its flag together, so showSFX does not stay set for a hidden
// display.
void MainMenu::ShowSFX() {
  Visibility::Show(sfxPercent, false);
  showSFX = false;
}

// The music display has its own flag, so closing one percentage leaves the other open.
void MainMenu::ShowMusic() {
  Visibility::Show(musicPercent, false);
  showMusic = false;
}
