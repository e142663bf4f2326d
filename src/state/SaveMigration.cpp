#include "state/SaveMigration.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/PlainStore.h"
#include "platform/store/PreferenceStore.h"
#include "state/GameSettings.h"
#include "state/SaveKeys.h"

namespace {
std::function<void(int)>& StepHook() {
  static std::function<void(int)> hook;
  return hook;
}
}  // namespace

void SaveMigration::SetStepHook(std::function<void(int step)> hook) { StepHook() = std::move(hook); }

void SaveMigration::Run() {
  step_ = 0;
  ReadIntoState();
  CopyToStore();
  Commit();
  DeletePlainKeys();
  Log::Info("Speicherstand wurde vom alten zum neuen konvertiert!");
}

// The older store's values are taken as far as they make sense: a level counter
// stays within its campaign (1 to the end + 1, "all played"), a missing or
// foreign one unlocks Level 1 instead of nothing, and a volume stays a percentage.
int SaveMigration::LevelCounter(const char* key, int campaignEnd) const {
  return std::clamp(plain_.GetInt(key, 1), 1, campaignEnd + 1);
}

float SaveMigration::Volume(const char* key) const {
  return static_cast<float>(std::clamp(plain_.GetInt(key, freshVolume), 0, 100));
}

void SaveMigration::ReadIntoState() {
  using G = GameSettings;
  G::curChar1 = G::curChar2 = G::curChar = 0;
  G::levelSP = LevelCounter(SaveKeys::levelSP, singlePlayerEnd);
  G::levelCP = LevelCounter(SaveKeys::levelCP, coopEnd);
  G::sfx = plain_.GetInt(SaveKeys::sfx) != 0;
  G::music = plain_.GetInt(SaveKeys::music) != 0;
  // The older version knew only English and German; anything else keeps the language that is set.
  int oldLanguage = plain_.GetInt(SaveKeys::language);
  if (oldLanguage == 1) G::language = Language::English;
  if (oldLanguage == 2) G::language = Language::German;
  G::sfxValue = Volume(SaveKeys::sfxValue);
  G::musicValue = Volume(SaveKeys::musicValue);
}

void SaveMigration::CopyToStore() {
  using G = GameSettings;
  const std::pair<const char*, int> values[copySteps] = {
      {SaveKeys::language, static_cast<int>(G::language) + 1},
      {SaveKeys::sfx, G::sfx ? 1 : 0},
      {SaveKeys::music, G::music ? 1 : 0},
      {SaveKeys::sfxValue, static_cast<int>(G::sfxValue)},
      {SaveKeys::musicValue, static_cast<int>(G::musicValue)},
      {SaveKeys::levelSP, G::levelSP},
      {SaveKeys::levelCP, G::levelCP},
  };
  for (const auto& [key, value] : values) {
    store_.SetInt(key, value);
    StepDone();
  }
}

void SaveMigration::Commit() {
  // Written last: until it is there, the next start repeats the copy from the untouched plain store.
  store_.SetString(SaveKeys::saveDataExist, SaveKeys::yes);
  StepDone();
}

void SaveMigration::DeletePlainKeys() {
  if (!store_.IsPersistent()) {
    // The copy lasts for this run only: the plain store stays the only lasting copy.
    Log::Warning("Old save data kept: the preference store cannot be written to disk");
    return;
  }
  for (const char* key : plainKeys) {
    plain_.DeleteKey(key);
    StepDone();
  }
}

bool SaveMigration::HasLeftovers() const {
  for (const char* key : plainKeys)
    if (plain_.HasKey(key)) return true;
  return false;
}

void SaveMigration::ClearLeftovers() {
  if (!HasLeftovers()) return;
  step_ = copySteps + 1;
  DeletePlainKeys();
  Log::Info("Old save keys left by an interrupted conversion removed");
}

void SaveMigration::StepDone() {
  int step = step_++;
  if (StepHook()) StepHook()(step);
}
