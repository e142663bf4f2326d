/*
 * Supplies the leaderboard and achievement identifiers from one static Ids record that starts with
 * placeholders. The first getter call goes through Current, which loads content/settings.json; an
 * earlier explicit Load sets the same flag and so prevents that read. Load begins with the
 * defaults and lets ReadId replace single entries, so one bad entry does not affect the others.
 */
#include "services/GameServiceIds.h"

#include <nlohmann/json.hpp>

#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {
constexpr const char* kSection = "gameServiceIds";

void ReadId(const nlohmann::json& section, const std::string& key, std::string& out,
            const std::string& file) {
  auto it = section.find(key);
  if (it == section.end()) return;
  if (!it->is_string() || it->get<std::string>().empty()) {
    Log::Error(file + ": " + kSection + "." + key + " must be a non-empty text; keeping \"" + out + "\"");
    return;
  }
  out = it->get<std::string>();
}
}  // namespace

GameServiceIds::Ids GameServiceIds::Defaults() {
  Ids ids;
  // Slot 0 is for 10 levels and slot 49 for 500; Achievement inverts this mapping.
  for (int i = 0; i < achievementCount; ++i) ids.achievements[i] = AchievementName((i + 1) * 10);
  return ids;
}

GameServiceIds::Ids& GameServiceIds::Storage() {
  static Ids ids = Defaults();
  return ids;
}

GameServiceIds::Ids& GameServiceIds::Current() {
  if (!Storage().loaded) Load(Paths::ContentDir() / "settings.json");
  return Storage();
}

// Defaults carries loaded = false, which is what makes the next Current call read the file again.
void GameServiceIds::Reset() { Storage() = Defaults(); }

void GameServiceIds::Load(const std::filesystem::path& settingsFile) {
  Ids& ids = Storage();
  // Starting over keeps identifiers of a previously loaded file from surviving when the new one
  // lacks them.
  ids = Defaults();
  ids.loaded = true;  // before reading, so a faulty file is reported once
  if (!std::filesystem::exists(settingsFile)) return;
  const std::string file = settingsFile.string();
  nlohmann::json doc;
  try {
    doc = SceneLoader::ReadJson(settingsFile);
  } catch (const std::exception& e) {
    Log::Error(std::string("game-service identifiers not read: ") + e.what());
    return;
  }
  auto section = doc.is_object() ? doc.find(kSection) : doc.end();
  if (!doc.is_object() || section == doc.end()) return;
  if (!section->is_object()) {
    Log::Error(file + ": " + kSection + " must be an object of identifiers");
    return;
  }
  ReadId(*section, "leaderboard_singleplayer_progress", ids.singleplayer, file);
  ReadId(*section, "leaderboard_coop_progress", ids.coop, file);
  ReadId(*section, "leaderboard_endless_mode", ids.endless, file);
  for (int i = 0; i < achievementCount; ++i)
    ReadId(*section, AchievementName((i + 1) * 10), ids.achievements[i], file);
}

const std::string& GameServiceIds::leaderboard_singleplayer_progress() { return Current().singleplayer; }
const std::string& GameServiceIds::leaderboard_coop_progress() { return Current().coop; }
const std::string& GameServiceIds::leaderboard_endless_mode() { return Current().endless; }

const std::string& GameServiceIds::Achievement(int levels) {
  // Static, since a reference to it is returned.
  static const std::string none;
  // 30 gives slot 2; 25, 0 and 510 give the empty text, so the index stays within the array.
  if (levels < 10 || levels > achievementCount * 10 || levels % 10 != 0) return none;
  return Current().achievements[levels / 10 - 1];
}

std::string GameServiceIds::AchievementName(int levels) {
  return "achievement_" + std::to_string(levels) + "_levels";
}
