/*
 * Builds two JSON objects, one from the static fields of GameSettings and one from the entries of
 * the preference store. The game state is put together from two parts that are merged into a
 * single flat object.
 */
#include "state/StateReport.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/store/PreferenceStore.h"
#include "state/GameSettings.h"

namespace {
template <class E>
std::string MemberName(E value) {
  auto index = static_cast<size_t>(value);
  // The value itself is the index, so the names must stand in value order from 0.
  const auto& names = EnumNames<E>::names;
  // A value outside the table is given as its number; a negative one turns into a huge index and
  // fails the bound as well.
  return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

nlohmann::json ProgressPart() {
  using G = GameSettings;
  // A missing instance is reported as null.
  return {{"Instance", G::Instance ? nlohmann::json(G::Instance->GetObject().name) : nlohmann::json()},
          {"coopMode", G::coopMode},
          {"language", MemberName(G::language)},
          {"levelSP", G::levelSP},
          {"levelCP", G::levelCP},
          {"curLevel", G::curLevel},
          {"curChar", G::curChar},
          {"curChar1", G::curChar1},
          {"curChar2", G::curChar2},
          {"coins", G::coins},
          {"hearts", G::hearts},
          {"record", G::record},
          {"gameDirection", MemberName(G::gameDirection)}};
}

nlohmann::json SettingsPart() {
  using G = GameSettings;
  // While a solution is being watched, gameSpeed, shield and slowmo show the cleared values, not
  // those SolutionWatch keeps for the player.
  return {{"musicValue", G::musicValue},
          {"sfxValue", G::sfxValue},
          {"gameSpeed", G::gameSpeed},
          {"shadow", G::shadow},
          {"music", G::music},
          {"sfx", G::sfx},
          {"shield", G::shield},
          {"slowmo", G::slowmo},
          {"canDetectTouch", G::canDetectTouch},
          {"dailyReward", G::dailyReward},
          {"isEndless", G::isEndless},
          {"checkForInternetIngame", G::checkForInternetIngame},
          {"leaderboardType", G::leaderboardType},
          {"endlessLevel", G::endlessLevel},
          {"levelList", G::levelList},
          {"testText", G::testText},
          {"characterSkin", G::characterSkin},
          {"userNames", G::userNames}};
}
}  // namespace

nlohmann::json GameStateReport() {
  nlohmann::json state = ProgressPart();
  // On equal keys update() overwrites, so a field name may appear in one part only.
  state.update(SettingsPart());
  return state;
}

nlohmann::json StoreReport() {
  // Values as the store gives them, as text: the store does not say which were numbers.
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, text] : PreferenceStore::Instance().Entries()) store[key] = text;
  return store;
}
