/*
 * Opens a barrier once no matching key is left in the scene. While IsOpen holds, Update calls
 * BarrierDestroy every frame: the first call hides the barrier and schedules PlaySFX, and later
 * calls wait for SoundOver before removing the object. The flags startedTimer and played carry
 * that progress between frames.
 */
#include "level/BarrierControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"
#include "state/Tags.h"

void BarrierControl::Fields(FieldSet<BarrierControl>& f) {
  // "type" names the component in a scene file, so content sets the member as barrierType.
  f.Add("barrierType", &BarrierControl::type).Add("activated", &BarrierControl::activated);
  f.Add("sfxVanish", &BarrierControl::sfxVanish).Runtime("sourceVanish", &BarrierControl::sourceVanish);
  f.Runtime("played", &BarrierControl::played).Runtime("startedTimer", &BarrierControl::startedTimer);
  f.Add("canPlaySFX", &BarrierControl::canPlaySFX).Runtime("animationSpeed", &BarrierControl::animationSpeed);
}

void BarrierControl::Operations(OperationSet<BarrierControl>& o) {
  o.Add("CheckState", &BarrierControl::CheckState).Add("BarrierDestroy", &BarrierControl::BarrierDestroy);
  o.Add("PlaySFX", &BarrierControl::PlaySFX);
}

void BarrierControl::Start() {
  played = false;
  startedTimer = false;
  // Overwrites whatever the scene file set for canPlaySFX.
  canPlaySFX = activated;
  if (!sfxVanish.name.empty())
    sourceVanish = GameSettings::AddAudio(GetObject(), sfxVanish.name, false, false,
                                          GameSettings::sfx ? 1.0f : 0.0f, 30.0f);
  CheckState();
}

void BarrierControl::Update() {
  if (IsOpen()) BarrierDestroy();
}

void BarrierControl::CheckState() {
  if (SpriteRenderer* r = OwnRenderer()) r->color.a = activated ? 1.0f : kInactiveAlpha;
  animationSpeed = activated ? 1.0f : 0.0f;
}

void BarrierControl::BarrierDestroy() {
  for (Collider* c : GetObject().GetComponents<Collider>()) c->SetEnabled(false);
  if (SpriteRenderer* r = OwnRenderer()) r->color.a = 0.0f;
  // Without this flag each frame until removal would schedule another sound.
  if (!startedTimer) {
    Invoke("PlaySFX", kSoundDelay);
    startedTimer = true;
  }
  // A silent barrier goes in the first call; one with a sound outlives the 0.15 s delay because
  // SoundOver stays false until PlaySFX has run.
  if (!canPlaySFX || sfxVanish.name.empty() || SoundOver()) GetObject().GetScene().Destroy(GetObject());
}

void BarrierControl::PlaySFX() {
  // Set ahead of the early return, so that a missing source still lets SoundOver turn true and the
  // barrier be removed.
  played = true;
  if (!canPlaySFX || sfxVanish.name.empty() || !sourceVanish) return;
  sourceVanish->volume = GameSettings::SfxVolume(1.0f);
  sourceVanish->Play();
}

bool BarrierControl::IsOpen() const {
  // A collected key is untagged at once, so it stops counting in the same frame.
  SceneManager& sm = SceneManager::Instance();
  // A key with the common tag holds back every type. With only a keyP2 object left, All and
  // Player1 barriers open and Player2 stays shut.
  if (sm.FindWithTag(Tags::key)) return false;
  if (type == Type::Player1 && sm.FindWithTag(Tags::keyP1)) return false;
  if (type == Type::Player2 && sm.FindWithTag(Tags::keyP2)) return false;
  return true;
}

SpriteRenderer* BarrierControl::OwnRenderer() const { return GetComponent<SpriteRenderer>(); }

bool BarrierControl::SoundOver() const { return played && (!sourceVanish || !sourceVanish->IsPlaying()); }
