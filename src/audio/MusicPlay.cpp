#include "audio/MusicPlay.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "state/GameSettings.h"

namespace {
constexpr float musicMinDistance = 30.0f;  // world units
// Play and the per-frame step use these the other way round; the step wins
// from the next frame on, so the menu settles at 0.8 and the level at 0.7.
constexpr float menuStartFactor = 0.7f;
constexpr float levelStartFactor = 0.8f;
constexpr float menuFactor = 0.8f;
constexpr float levelFactor = 0.7f;

float Switch(bool on) { return on ? 1.0f : 0.0f; }
}  // namespace

MusicPlay* MusicPlay::Instance = nullptr;

void MusicPlay::Fields(FieldSet<MusicPlay>& f) {
  f.Add("musicMainMenu", &MusicPlay::musicMainMenu)
      .Add("musicIngame", &MusicPlay::musicIngame)
      .Runtime("menuSource", &MusicPlay::menuSource)
      .Runtime("ingameSource", &MusicPlay::ingameSource)
      .Runtime("fadeValue", &MusicPlay::fadeValue)
      .Runtime("fadeSpeed", &MusicPlay::fadeSpeed);
}

void MusicPlay::Awake() {
  // A scene entered twice must not bring a second track.
  if (Instance && Instance != this) {
    duplicate_ = true;
    enabled = false;
    GetObject().GetScene().Destroy(GetObject());
    return;
  }
  Instance = this;
  GetObject().DontDestroyOnLoad();
}

void MusicPlay::Start() {
  if (duplicate_) return;
  AttachSources();
  player = SceneManager::Instance().Find("Player");
}

// A level's character may ask for its track in the very frame this object was
// made (a level started by name), before this component's own first frame.
void MusicPlay::AttachSources() {
  if (menuSource && ingameSource) return;
  float volume = Switch(GameSettings::music);
  menuSource = GameSettings::AddAudio(GetObject(), musicMainMenu.name, true, false, volume, musicMinDistance);
  ingameSource = GameSettings::AddAudio(GetObject(), musicIngame.name, true, false, volume, musicMinDistance);
}

void MusicPlay::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool MusicPlay::IsMenuContext(std::string_view sceneName) {
  return sceneName == "MainMenu" || sceneName == "Credits";
}

float MusicPlay::MenuVolume(float musicValue, bool musicOn) {
  return musicValue * menuFactor / 100.0f * Switch(musicOn);
}

float MusicPlay::LevelVolume(float musicValue, bool musicOn, float fade) {
  return fade / 100.0f * (musicValue * levelFactor / 100.0f * Switch(musicOn));
}

void MusicPlay::Play() {
  if (!duplicate_) AttachSources();
  if (!menuSource || !ingameSource) {
    Log::Warning("MusicPlay: Play before the music is set up");
    return;
  }
  if (IsMenuContext(SceneManager::Instance().ActiveName())) {
    menuSource->volume = GameSettings::musicValue * menuStartFactor / 100.0f * Switch(GameSettings::music);
    menuSource->Play();
    return;
  }
  fadeValue = 100.0f;
  fadeSpeed = 40.0f;
  ingameSource->volume = fadeValue / 100.0f *
                         (GameSettings::musicValue * levelStartFactor / 100.0f * Switch(GameSettings::music));
  ingameSource->Play();
}

void MusicPlay::Stop() {
  if (!menuSource || !ingameSource) return;
  // Only the main menu counts as the menu here: Stop in the credits stops the level track.
  if (SceneManager::Instance().ActiveName() == "MainMenu")
    menuSource->Stop();
  else
    ingameSource->Stop();
}

void MusicPlay::Update() {
  if (!menuSource || !ingameSource) return;
  if (IsMenuContext(SceneManager::Instance().ActiveName())) {
    menuSource->volume = MenuVolume(GameSettings::musicValue, GameSettings::music);
    return;
  }
  if (fadeValue < 100.0f) fadeValue += fadeSpeed * Time::deltaTime;
  if (fadeValue > 100.0f) fadeValue = 100.0f;
  ingameSource->volume = LevelVolume(GameSettings::musicValue, GameSettings::music, fadeValue);
}
