/*
 * Handles presses on the volume, language and frame-rate buttons and keeps the settings row up to
 * date. A volume or frame-rate press opens a readout or, if it is open, steps the value; either
 * way it saves the value and restarts one countdown shared by the readouts. ReadoutTimer runs that
 * countdown and then closes whatever is still open. ShowSFX and ShowMusic both hide their readout,
 * which is how one handler clears away another's.
 */
#include "audio/LevelAudio.h"
#include "interface/GameInterface.h"
#include "localisation/World.h"
#include "platform/content/Visibility.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

namespace {
constexpr float kVolumeStep = 10.0f;       // percent
constexpr float kVolumeReadout = 2.0f;     // seconds of real time
constexpr float kFrameRateReadout = 5.0f;  // seconds of real time
constexpr float kRowY = 91.0f;             // reference pixels, while paused
constexpr float kHintAboveRow = 237.0f;    // reference pixels from the frame-rate button up to its hint

void SetSprite(Image* image, const SpriteName& sprite) {
  if (image && !(image->sprite == sprite)) image->sprite = sprite;
}

std::string Percent(float value) { return std::to_string(static_cast<int>(value)) + "%"; }

// One volume press: the first shows the value, later ones step it (100 wraps to 0).
void StepVolume(bool& shown, float& value) {
  if (shown) {
    value += kVolumeStep;
    // The test is > and not >=, so 100 stays reachable: 90 steps to 100, and the next press makes
    // 110, which becomes 0.
    if (value > 100.0f) value = 0.0f;
  }
  shown = true;
}
}  // namespace

void GameInterface::SaveVolumes() {
  PreferenceStore& store = PreferenceStore::Instance();
  store.SetInt(SaveKeys::sfx, GameSettings::sfx ? 1 : 0);
  store.SetInt(SaveKeys::sfxValue, static_cast<int>(GameSettings::sfxValue));
  store.SetInt(SaveKeys::music, GameSettings::music ? 1 : 0);
  store.SetInt(SaveKeys::musicValue, static_cast<int>(GameSettings::musicValue));
}

void GameInterface::TaskOnClickSFX() {
  LevelAudio::Click();
  VanishFPS();
  // showSFX is still false on the press that opens the readout. StepVolume sets it, so this block
  // must come before that call.
  if (!showSFX) {
    ShowMusic();
    Visibility::Show(sfxPercent, true);
  }
  StepVolume(showSFX, GameSettings::sfxValue);
  SetLabel(sfxPercent, Percent(GameSettings::sfxValue));
  timer = kVolumeReadout;
  runTimer = true;
  SaveVolumes();
}

void GameInterface::TaskOnClickMusic() {
  LevelAudio::Click();
  VanishFPS();
  if (!showMusic) {
    ShowSFX();
    Visibility::Show(musicPercent, true);
  }
  StepVolume(showMusic, GameSettings::musicValue);
  SetLabel(musicPercent, Percent(GameSettings::musicValue));
  timer = kVolumeReadout;
  runTimer = true;
  SaveVolumes();
  LevelAudio::SetMusicVolume(GameSettings::music ? 1.0f : 0.0f);
}

void GameInterface::TaskOnClickLanguage() {
  LevelAudio::Click();
  VanishFPS();
  int next = (static_cast<int>(GameSettings::language) + 1) % 5;
  GameSettings::language = static_cast<Language>(next);
  // The stored number is one above the enum value: from 4, next is 0 and 1 is stored.
  PreferenceStore::Instance().SetInt(SaveKeys::language, next + 1);
  GameSettings::ChangeLanguage(GameSettings::language);
}

// Cycles through the full, half and, above 100 Hz, a third of the refresh rate: 120 gives 60, 40,
// then 120 again, while 60 just alternates with 30. A current rate outside the cycle goes to the
// full rate.
int GameInterface::NextFrameRate(int refreshHz, int current) {
  if (current == refreshHz) return refreshHz / 2;
  if (refreshHz > 100 && current == refreshHz / 2) return refreshHz / 3;
  return refreshHz;
}

void GameInterface::TaskOnClickFramerate() {
  LevelAudio::Click();
  if (!showFPS) {
    showFPS = true;
    ShowMusic();
    ShowSFX();
    if (Text* t = fpsText.get())
      t->text = World::TextOr("TXT_FPS", "The higher the FPS, the smoother the game runs");
    Visibility::Show(fpsWindow, true);
  } else {
    int hz = static_cast<int>(Application::RefreshRate());
    Time::targetFrameRate = NextFrameRate(hz, Time::targetFrameRate);
  }
  timer = kFrameRateReadout;
  runTimer = true;
  PreferenceStore::Instance().SetInt(SaveKeys::framerate, Time::targetFrameRate);
}

void GameInterface::SFXIcon() { SetSprite(sfxSymbol.get(), GameSettings::sfxValue > 0.0f ? sfxOn : sfxOff); }

void GameInterface::MusicIcon() {
  SetSprite(musicSymbol.get(), GameSettings::musicValue > 0.0f ? musicOn : musicOff);
}

void GameInterface::ShowSFX() {
  Visibility::Show(sfxPercent, false);
  showSFX = false;
}

void GameInterface::ShowMusic() {
  Visibility::Show(musicPercent, false);
  showMusic = false;
}

void GameInterface::SettingsRowStep() {
  // The order must match the numeric values of Language, which index this array; a value outside 0
  // to 4 leaves the flag as it is.
  const SpriteName* flags[] = {&englishFlag, &germanFlag, &frenchFlag, &spanishFlag, &italianFlag};
  int lang = static_cast<int>(GameSettings::language);
  if (lang >= 0 && lang < 5) SetSprite(languageSymbol.get(), *flags[lang]);
  for (const Ref<UIRect>* r : {&rectSFX, &rectMusic, &rectLang, &rectLeaderboards, &rectFramerate})
    if (UIRect* rect = r->get()) rect->anchoredPosition.y = kRowY;
  // Done after the loop has placed the frame-rate button, so the hint lands at 91 + 237 = 328.
  UIRect* hint = rectFPSWindow.get();
  UIRect* fps = rectFramerate.get();
  if (hint && fps) hint->anchoredPosition.y = fps->anchoredPosition.y + kHintAboveRow;
}

void GameInterface::ReadoutTimer() {
  if (!runTimer || timer <= 0.0f) return;
  // Unscaled time keeps the countdown running when game time is slowed or stopped.
  timer -= Time::unscaledDeltaTime;
  if (timer > 0.0f) return;
  if (showFPS) VanishFPS();
  if (showMusic) ShowMusic();
  if (showSFX) ShowSFX();
  timer = 0.0f;
  runTimer = false;
}
