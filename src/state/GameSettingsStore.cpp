// The save store side of the settings object: the start-up decision, loading,
// the fresh set of a new installation and the move from the older version.
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Application.h"
#include "platform/store/PlainStore.h"
#include "platform/store/PreferenceStore.h"
#include "state/GameSettings.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "state/SaveMigration.h"

namespace {
PlainStore& OpenPlainStore() {
  PlainStore& plain = PlainStore::Instance();
  if (plain.GetState() == PlainStore::State::Closed) plain.Open(Paths::DataDir());
  return plain;
}

Language LanguageFromSystem(const std::string& name) {
  if (name == "German") return Language::German;
  if (name == "French") return Language::French;
  if (name == "Spanish") return Language::Spanish;
  if (name == "Italian") return Language::Italian;
  return Language::English;  // English, and every language the game does not ship
}
}  // namespace

void GameSettings::StartUpDecision() {
  PreferenceStore& store = PreferenceStore::Instance();
  PlainStore& plain = OpenPlainStore();
  if (store.GetString(SaveKeys::saveDataExist) == SaveKeys::yes) {
    Load();
    if (store.GetInt(SaveKeys::framerate) != 0)
      LoadRefreshRate();
    else
      SaveRefreshRate();
    SaveMigration(plain, store).ClearLeftovers();
  } else if (plain.GetString(SaveKeys::saveDataExist) == SaveKeys::yes) {
    LoadFromOldSaveFile();
  } else {
    Save();
  }
}

void GameSettings::Load() {
  const PreferenceStore& store = PreferenceStore::Instance();
  curChar = store.GetInt(SaveKeys::player);
  curChar1 = store.GetInt(SaveKeys::player1);
  curChar2 = store.GetInt(SaveKeys::player2);
  Progress::Load(store);
  dailyReward = store.GetBool(SaveKeys::dailyLimit);
  leaderboardType = store.GetInt(SaveKeys::leaderboardType);
  sfx = store.GetInt(SaveKeys::sfx) != 0;
  music = store.GetInt(SaveKeys::music) != 0;
  // A foreign value keeps the language that is set.
  int storedLanguage = store.GetInt(SaveKeys::language);
  if (storedLanguage >= 1 && storedLanguage <= 5) language = static_cast<Language>(storedLanguage - 1);
  sfxValue = static_cast<float>(store.GetInt(SaveKeys::sfxValue));
  musicValue = static_cast<float>(store.GetInt(SaveKeys::musicValue));
}

void GameSettings::Save() {
  Log::Info("Gespeichert!");
  musicValue = sfxValue = 50.0f;
  music = sfx = true;
  curChar = curChar1 = curChar2 = 0;
  levelSP = levelCP = 1;
  record = 0;
  leaderboardType = 0;
  dailyReward = true;
  language = LanguageFromSystem(Application::SystemLanguage());

  // The marker goes last: a stop halfway leaves no marker, so the next start
  // writes the whole set again instead of loading levels 0 and volumes 0.
  PreferenceStore& store = PreferenceStore::Instance();
  PreferenceStore::Batch together(store);  // one sync for the whole set
  store.SetInt(SaveKeys::sfx, sfx ? 1 : 0);
  store.SetInt(SaveKeys::music, music ? 1 : 0);
  store.SetInt(SaveKeys::sfxValue, static_cast<int>(sfxValue));
  store.SetInt(SaveKeys::musicValue, static_cast<int>(musicValue));
  store.SetInt(SaveKeys::leaderboardType, leaderboardType);
  store.SetInt(SaveKeys::language, static_cast<int>(language) + 1);
  Progress::Write(store);
  store.SetBool(SaveKeys::dailyLimit, dailyReward);
  store.SetString(SaveKeys::saveDataExist, SaveKeys::yes);
  SaveRefreshRate();
}

void GameSettings::LoadFromOldSaveFile() {
  SaveMigration(OpenPlainStore(), PreferenceStore::Instance()).Run();
}
