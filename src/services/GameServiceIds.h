#pragma once

#include <array>
#include <filesystem>
#include <string>

// The identifiers the game-services provider gives to our leaderboards and
// achievements. They belong to the game's entry at the provider, not to the
// code, so they are read from the "gameServiceIds" object of
// content/settings.json; an identifier the file does not name keeps its
// placeholder (its own name), so a missing entry never blocks play.
class GameServiceIds {
 public:
  static constexpr int achievementCount = 50;  // one for every 10 levels, 10..500

  static const std::string& leaderboard_singleplayer_progress();
  static const std::string& leaderboard_coop_progress();
  static const std::string& leaderboard_endless_mode();
  // The achievement for `levels` completed levels (10, 20 … 500); empty for any other number.
  static const std::string& Achievement(int levels);
  // "achievement_<levels>_levels": the name of that achievement's entry.
  static std::string AchievementName(int levels);

  // Takes the identifiers from a settings file, over the placeholders; faults
  // are logged and the placeholders stay. A missing file leaves the placeholders.
  static void Load(const std::filesystem::path& settingsFile);
  // Back to the placeholders; the next use reads content/settings.json again.
  static void Reset();

 private:
  struct Ids {
    std::string singleplayer{"leaderboard_singleplayer_progress"};
    std::string coop{"leaderboard_coop_progress"};
    std::string endless{"leaderboard_endless_mode"};
    std::array<std::string, achievementCount> achievements;
    bool loaded = false;
  };
  static Ids& Storage();  // as it stands
  static Ids& Current();  // read from the content on first use
  static Ids Defaults();
};
