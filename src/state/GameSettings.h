#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/Language.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"
#include "platform/core/Vec.h"

class AudioSource;
class Object;
class Overlay;
using Languages::Language;

// The game state every scene shares (static fields), and the persistent
// settings object of the start screen (the component itself).
class GameSettings : public Component {
 public:
  enum class Direction : int { Up = 0, Down = 1, Right = 2, Left = 3 };

  static GameSettings* Instance;  // the persistent settings object, once the start screen made it

  static bool coopMode;                      // the co-op campaign is being played
  static Language language;                  // language of all texts
  static int levelSP;                        // highest unlocked single-player level
  static int levelCP;                        // highest unlocked co-op level
  static int curLevel;                       // level being played; in endless mode the levels reached, from 1
  static int curChar;                        // look of the single-player character: 0 standard, 1..5 skins
  static int curChar1;                       // look of co-op player 1
  static int curChar2;                       // look of co-op player 2
  static int coins;                          // coin balance
  static int hearts;                         // lives left in the current endless run
  static int record;                         // best endless result (levels completed in one run)
  static Direction gameDirection;            // kept for content; no operation reads it
  static float musicValue;                   // music volume in percent, 0..100 in steps of 10
  static float sfxValue;                     // sound-effect volume in percent, 0..100 in steps of 10
  static float gameSpeed;                    // pace of in-level motion: 1 normal, 0.5 slow motion
  static bool shadow;                        // drop shadows are drawn
  static bool music;                         // master switch of the music
  static bool sfx;                           // master switch of the sound effects
  static bool shield;                        // the shield power-up is active in this level
  static bool slowmo;                        // slow motion was bought for this level
  static bool canDetectTouch;                // the character reacts to touches
  static bool dailyReward;                   // the daily reward can be claimed
  static bool isEndless;                     // an endless run is being played
  static bool checkForInternetIngame;        // while false the connection notice stays hidden
  static int leaderboardType;                // which leaderboard view the endless menu shows
  static int endlessLevel;                   // index into levelList of the level being played, 0..99
  static std::vector<int> levelList;         // the level numbers of the current endless run
  static std::string testText;               // diagnostics of the leaderboard loading
  static std::array<bool, 5> characterSkin;  // availability of the five extra skins
  static std::vector<std::string> userNames;  // names of the top five of the last leaderboard shown

  // Restores every static field to its value at process start (tests).
  static void ResetState();

  // Start screen fade: the objects found by name on the start screen. Handles, because the
  // start screen can be loaded again while this object lives on, and its objects go with it.
  ObjectHandle logo;        // "Logo"
  ObjectHandle text1;       // "CompanyText1"
  ObjectHandle text2;       // "CompanyText2"; may be absent
  Color color{0, 0, 0, 0};  // applied to the logo and texts; each channel 0..1
  bool showLogo = false;    // fading in or held; false: fading out
  float showSpeed = 2.0f;   // alpha units per second
  float alpha = 0.0f;       // current opacity of the fade, 0..1
  bool showFPS = false;     // draw the frame-time overlay; set from content/settings.json
  float deltaTime = 0.0f;   // smoothed frame time for the overlay, seconds

  static void Fields(FieldSet<GameSettings>& f);
  static void Operations(OperationSet<GameSettings>& o);

  void Awake() override;
  void Start() override;
  // Every scene: the screenshot key, the start screen's fade, the read-out smoothing.
  void Update() override;
  void OnGUI(Overlay& overlay) override;
  void VanishLogo();

  // Loads, migrates or writes a fresh set of values, whichever the stores call for.
  void StartUpDecision();
  // Fills the game state from the preference store.
  void Load();
  // A fresh installation: defaults into the game state, then the whole set into the store.
  void Save();
  // Moves the older version's values into the preference store.
  void LoadFromOldSaveFile();
  // Sets the frame-rate target from "Framerate", within what the display allows.
  void LoadRefreshRate();
  // Writes the display's refresh rate to "Framerate".
  void SaveRefreshRate();

  // The target LoadRefreshRate picks for display rate `displayHz` and saved rate `savedFps`.
  static int FrameRateTarget(int displayHz, int savedFps);
  // The display rate cut to whole hertz (59.94 → 59), as the frame-rate target wants it.
  static int TruncatedRefreshRate();

  // The scene the start screen leads to: "MainMenu" once the terms are accepted, else "AGB".
  static const char* SceneAfterLogo();

  // A new audio source on `target` with these settings; it plays only if `playAwake`.
  static AudioSource* AddAudio(Object& target, std::string_view clip, bool loop, bool playAwake, float vol,
                               float minDist);
  // The volume of a sound effect played at share `k` of the player's effect volume; 0 with the effects off.
  static float SfxVolume(float k) { return sfx ? sfxValue * k / 100.0f : 0.0f; }
  // Puts a text lookup for `language` in use; `language` itself is the caller's to set.
  static void ChangeLanguage(Language language);
  // Where the text lookup reads the language when it is first built.
  static void ConnectLanguageSource();

 private:
  void FindStartScreenObjects();
  void FadeLogo();
  // The logo and the texts take `color`.
  void ApplyColor();
};

template <>
struct EnumNames<GameSettings::Direction> {
  static constexpr std::array<std::string_view, 4> names{"Up", "Down", "Right", "Left"};
};
template <>
struct EnumNames<Language> {
  static constexpr std::array<std::string_view, 5> names{"English", "German", "French", "Spanish", "Italian"};
};
