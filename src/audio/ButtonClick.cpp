/*
 * Creates the click's audio source at start and sets its volume afresh for each click, so changed
 * sound settings apply to the next one.
 */
#include "audio/ButtonClick.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "state/GameSettings.h"

namespace {
constexpr float clickFactor = 0.5f;
constexpr float clickMinDistance = 30.0f;  // world units
}  // namespace

void ButtonClick::Fields(FieldSet<ButtonClick>& f) {
  f.Add("sfxButton", &ButtonClick::sfxButton).Runtime("sourceButton", &ButtonClick::sourceButton);
}

void ButtonClick::Start() {
  sourceButton = GameSettings::AddAudio(GetObject(), sfxButton.name, false, false,
                                        GameSettings::sfx ? 1.0f : 0.0f, clickMinDistance);
}

// The percentage is halved by clickFactor: 80 gives 80 * 0.5 / 100 = 0.4, and 100 gives 0.5. With
// the switch off the result is 0.
float ButtonClick::Volume(float sfxValue, bool sfxOn) {
  return sfxValue * clickFactor / 100.0f * (sfxOn ? 1.0f : 0.0f);
}

void ButtonClick::PlaySound() {
  if (!sourceButton) return;  // a click in the very first frame stays silent
  sourceButton->volume = Volume(GameSettings::sfxValue, GameSettings::sfx);
  sourceButton->Play();
}

void ButtonClick::PlayOnSettings() {
  // Looked up by name on each call, so no pointer to the object is kept between scenes.
  Object* settings = SceneManager::Instance().Find("GameSettings");
  if (!settings) return;
  if (auto* click = settings->GetComponent<ButtonClick>()) click->PlaySound();
}
