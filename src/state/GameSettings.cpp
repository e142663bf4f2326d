// Set-up of the persistent settings object and the static helpers every scene uses.
#include "state/GameSettings.h"
#include "state/SceneNames.h"

#include "localisation/ChangeLanguage.h"
#include "localisation/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "state/ContentSettings.h"

namespace {
constexpr int leaderboardNames = 5;  // the top five of the last leaderboard shown
}  // namespace

void GameSettings::Fields(FieldSet<GameSettings>& f) {
  f.Add("color", &GameSettings::color)
      .Add("showLogo", &GameSettings::showLogo)
      .Add("showSpeed", &GameSettings::showSpeed)
      .Add("alpha", &GameSettings::alpha)
      .Add("showFPS", &GameSettings::showFPS)
      .Runtime("deltaTime", &GameSettings::deltaTime);
}

void GameSettings::Operations(OperationSet<GameSettings>& o) {
  // The name must stay equal to the string FadeLogo passes to Invoke.
  o.Add("VanishLogo", &GameSettings::VanishLogo);
}

void GameSettings::Awake() {
  Instance = this;
  // Gives entries 0 to 4 an empty name, so they can be indexed before any leaderboard is shown.
  userNames.assign(leaderboardNames, std::string());
  ConnectLanguageSource();
  // Throws ContentError when the file or the key is missing, which ends Awake before the steps
  // below.
  showFPS = ContentSettings::ReadDefault().GetBool("showFPS");
  Time::vSyncCount = 0;
  Time::targetFrameRate = TruncatedRefreshRate();
  // The engine keeps no usage statistics, so there is nothing to switch off.
  GetObject().DontDestroyOnLoad();
  // In any other scene the stores are not read here and the game state keeps its current values.
  if (SceneManager::Instance().ActiveName() != SceneName::startscreen) return;
  FindStartScreenObjects();
  showLogo = true;
  alpha = 0.0f;
  color = Color{1, 1, 1, 0};
  // Makes the logo and texts fully transparent at once, so they do not show opaque before the
  // first fade step.
  ApplyColor();
  StartUpDecision();
}

void GameSettings::Start() {
  Time::vSyncCount = 0;
  // Replaces the target Awake took from the display with one based on the saved rate.
  LoadRefreshRate();
}

void GameSettings::VanishLogo() { showLogo = false; }

AudioSource* GameSettings::AddAudio(Object& target, std::string_view clip, bool loop, bool playAwake,
                                    float vol, float minDist) {
  auto* source = target.AddComponent<AudioSource>();
  source->SetClip(clip);
  source->loop = loop;
  source->playOnAwake = playAwake;
  source->volume = vol;
  source->minDistance = minDist;
  return source;
}

// The leading colons are needed because this method's name hides the class of the same name.
void GameSettings::ChangeLanguage(Language newLanguage) { ::ChangeLanguage::To(newLanguage); }

void GameSettings::ConnectLanguageSource() {
  // The lambda reads the static field when called, so a language set after this connection is
  // still picked up.
  World::SetLanguageSource([] { return language; });
}
