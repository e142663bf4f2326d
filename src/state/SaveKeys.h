#pragma once

// Keys of the preference store, spelt once. The question marks belong to the keys.
namespace SaveKeys {
inline constexpr const char* saveDataExist = "SaveDataExist?";  // string "Yes" once a set exists
inline constexpr const char* player = "Player";
inline constexpr const char* player1 = "Player1";
inline constexpr const char* player2 = "Player2";
inline constexpr const char* levelSP = "SP";
inline constexpr const char* levelCP = "CP";
inline constexpr const char* coins = "Coins";
inline constexpr const char* dailyLimit = "DailyLimit";
inline constexpr const char* leaderboardType = "LeaderboardType";
inline constexpr const char* sfx = "SFX";                // int: 1 on, 0 off
inline constexpr const char* music = "Music";            // int: 1 on, 0 off
inline constexpr const char* sfxValue = "SFXValue";      // int percent, 0..100
inline constexpr const char* musicValue = "MusicValue";  // int percent, 0..100
inline constexpr const char* language = "Language";      // int: language + 1, 1..5
inline constexpr const char* record = "Record";
inline constexpr const char* framerate = "Framerate";   // int frames per second
inline constexpr const char* confirmed = "Confirmed?";  // string "Yes" once the terms are accepted
inline constexpr const char* dateExist = "DateExist?";
inline constexpr const char* year = "Year";
inline constexpr const char* month = "Month";
inline constexpr const char* day = "Day";
inline constexpr const char* yes = "Yes";
}  // namespace SaveKeys
