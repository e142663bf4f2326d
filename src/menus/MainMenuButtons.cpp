/*
 * Carries out the presses on the hub's buttons. Those that open a panel hide the volume read-outs,
 * play the click, show the panel, let its component fill itself and hide the hub last. The two
 * volume buttons share one pending timer, which works because showing one read-out hides the
 * other. Language and volume changes go to the preference store at once, while the first-start
 * date waits there for the network's answer.
 */
#include "audio/ButtonClick.h"
#include "menus/CharactersSelect.h"
#include "menus/EndlessMenu.h"
#include "menus/LevelSelect.h"
#include "menus/MainMenu.h"
#include "menus/MenuLayout.h"
#include "menus/ShopMenu.h"
#include "platform/content/Visibility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/engine/Application.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "services/GameServiceIds.h"
#include "services/GoogleManager.h"
#include "services/OnlineTime.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

namespace {
constexpr float kHubVolumeStep = 10.0f;  // percent per press

// Null for an empty reference and also for an object without the component. Callers then skip the
// filling but still switch panels.
template <class T>
T* PanelComponent(const ObjectRef& o) {
  return o ? o->GetComponent<T>() : nullptr;
}

// A second press while the read-out shows steps the volume; 100 wraps to 0.
void StepShownVolume(float& value) {
  // From 90 a press gives 100, which is kept; from 100 it gives 110, which becomes 0. A value off
  // the steps wraps too: 95 gives 105, then 0.
  value += kHubVolumeStep;
  if (value > 100.0f) value = 0.0f;
}
}  // namespace

void MainMenu::HideReadOuts() {
  ShowMusic();
  ShowSFX();
}

void MainMenu::TaskOnClickSingleplayer() {
  HideReadOuts();
  ButtonClick::PlayOnSettings();
  GameSettings::coopMode = false;
  GameSettings::isEndless = false;
  Visibility::Show(levelSelect, true);
  if (auto* panel = PanelComponent<LevelSelect>(levelSelect)) {
    // The page has to be set before PlaceButtons, which labels and unlocks the buttons of that
    // page.
    panel->page = LevelSelect::PageOf(GameSettings::levelSP);
    panel->PlaceButtons();
  }
  GetObject().SetActive(false);
}

void MainMenu::TaskOnClickCoop() {
  HideReadOuts();
  ButtonClick::PlayOnSettings();
  GameSettings::coopMode = true;
  GameSettings::isEndless = false;
  Visibility::Show(levelCoopSelect, true);
  if (auto* panel = PanelComponent<LevelSelect>(levelCoopSelect)) {
    // The co-op panel has no pages to choose from; the hold keeps its list at the current level
    // until the unlock.
    panel->lockScrollbar = true;
    panel->TimeUnlock();
    panel->PlaceButtons();
  }
  GetObject().SetActive(false);
}

void MainMenu::TaskOnClickEndless() {
  HideReadOuts();
  ButtonClick::PlayOnSettings();
  // This handler leaves coopMode and isEndless as they are, unlike the two level modes.
  GoogleManager::DisplayTop5InLeaderboard(GameServiceIds::leaderboard_endless_mode());
  Visibility::Show(endlessMenu, true);
  if (auto* panel = PanelComponent<EndlessMenu>(endlessMenu)) panel->RefreshText();
  GetObject().SetActive(false);
}

void MainMenu::TaskOnClickYesEndless() { TaskOnClickEndless(); }

void MainMenu::TaskOnClickNoEndless() {}

void MainMenu::TaskOnClickCharacters() {
  HideReadOuts();
  ButtonClick::PlayOnSettings();
  Visibility::Show(characterSelect, true);
  if (auto* panel = PanelComponent<CharactersSelect>(characterSelect)) {
    panel->Refresh();
    panel->RefreshText();
  }
  GetObject().SetActive(false);
}

void MainMenu::TaskOnClickShop() {
  HideReadOuts();
  ButtonClick::PlayOnSettings();
  Visibility::Show(shopMenu, true);
  Visibility::Show(shopMenu2, true);
  // The shop screen consists of two objects, but only the first carries the component, so filling
  // it once is enough.
  if (auto* shop = PanelComponent<ShopMenu>(shopMenu)) {
    shop->CurrentCoins();
    shop->RefreshText();
  }
  GetObject().SetActive(false);
}

// A label on the panel itself wins; otherwise the first direct child that has one is used, and
// deeper objects are not searched. The cast cuts the fraction, so 70.9 reads "70%". An empty
// reference or a panel without a label changes nothing.
void MainMenu::SetVolumeText(const ObjectRef& panel, float value) {
  Object* o = panel.get();
  if (!o) return;
  Text* label = o->GetComponent<Text>();
  for (size_t i = 0; !label && i < o->Children().size(); ++i) label = o->Children()[i]->GetComponent<Text>();
  if (label) label->text = std::to_string(static_cast<int>(value)) + "%";
}

// The first press only shows the current volume; presses while the read-out is up change it. At 70
// the first press shows 70%, the second 80%.
void MainMenu::TaskOnClickSFX() {
  ButtonClick::PlayOnSettings();
  if (showSFX) {
    StepShownVolume(GameSettings::sfxValue);
  } else {
    showSFX = true;
    ShowMusic();
    Visibility::Show(sfxPercent, true);
  }
  SetVolumeText(sfxPercent, GameSettings::sfxValue);
  // The old timer goes before the new one starts, so the read-out stays for percentTime after the
  // last press: presses at 0 s and 1.5 s hide it at 3.5 s. The method is found by its name, so
  // renaming it means changing the string as well.
  CancelInvoke();
  Invoke("ShowSFX", percentTime);
  PreferenceStore& store = PreferenceStore::Instance();
  store.SetInt(SaveKeys::sfx, GameSettings::sfx ? 1 : 0);
  // Stored as a whole percentage, so a fraction does not survive a restart.
  store.SetInt(SaveKeys::sfxValue, static_cast<int>(GameSettings::sfxValue));
}

void MainMenu::TaskOnClickMusic() {
  ButtonClick::PlayOnSettings();
  if (showMusic) {
    StepShownVolume(GameSettings::musicValue);
  } else {
    showMusic = true;
    // The other read-out must be hidden here, because the CancelInvoke below also drops the timer
    // that would have hidden it.
    ShowSFX();
    Visibility::Show(musicPercent, true);
  }
  SetVolumeText(musicPercent, GameSettings::musicValue);
  CancelInvoke();
  Invoke("ShowMusic", percentTime);
  PreferenceStore& store = PreferenceStore::Instance();
  store.SetInt(SaveKeys::music, GameSettings::music ? 1 : 0);
  store.SetInt(SaveKeys::musicValue, static_cast<int>(GameSettings::musicValue));
}

// 0 to 3 step up by one and 4 returns to 0. A value outside the cycle comes back unchanged, which
// the caller takes as nothing to store.
int MainMenu::NextLanguage(int language) {
  return language >= 0 && language < 4 ? language + 1 : language == 4 ? 0 : language;
}

void MainMenu::TaskOnClickLanguage() {
  ButtonClick::PlayOnSettings();
  int current = static_cast<int>(GameSettings::language);
  int next = NextLanguage(current);
  if (next != current) {
    GameSettings::language = static_cast<Language>(next);
    // Stored one higher than the enum's value: 0 is saved as 1 and 4 as 5. Code that reads the key
    // has to subtract one.
    PreferenceStore::Instance().SetInt(SaveKeys::language, next + 1);
  }
  GameSettings::ChangeLanguage(GameSettings::language);
}

void MainMenu::TaskOnClickTermsOfService() {
  // Only German has its own page; the other languages open the English one.
  Application::OpenURL(GameSettings::language == Language::German ? privacyUrlGerman : privacyUrlEnglish);
  ButtonClick::PlayOnSettings();
}

void MainMenu::TaskOnClickExit() {
  ButtonClick::PlayOnSettings();
  Visibility::Show(requestScreen, true);
}

void MainMenu::TaskOnClickYes() { Application::Quit(); }

void MainMenu::TaskOnClickNo() {
  ButtonClick::PlayOnSettings();
  Visibility::Show(requestScreen, false);
}

// The device's back key asks the exit question, and a second press withdraws it.
void MainMenu::BackKey() {
  if (MenuLayout::Showing(requestScreen))
    TaskOnClickNo();
  else
    TaskOnClickExit();
}

void MainMenu::StoreFirstStartDate() {
  PreferenceStore& store = PreferenceStore::Instance();
  // A date stored by an earlier start is kept and never overwritten.
  if (store.GetString(SaveKeys::dateExist) == SaveKeys::yes) {
    dateStored_ = true;
    return;
  }
  // The date counts from the network's answer: while it is on its way, try again next frame.
  OnlineTime* time = OnlineTime::Instance;
  if (time && time->IsWaiting()) return;
  // Without a time service the default date is stored, and it counts as settled like a real one.
  NetworkDate date = time ? time->date : NetworkDate{};
  PreferenceStore::Batch together(store);  // the date's four values reach the disk in one sync
  store.SetInt(SaveKeys::year, date.year);
  store.SetInt(SaveKeys::month, date.month);
  store.SetInt(SaveKeys::day, date.day);
  store.SetString(SaveKeys::dateExist, SaveKeys::yes);
  Log::Info("Wird ausgeführt!");
  dateStored_ = true;
}
