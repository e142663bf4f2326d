/*
 * Gives each sound its own audio source and sets the volume anew each time one is played.
 */
#include "player/SoundBank.h"

#include "platform/audio/AudioSource.h"
#include "state/GameSettings.h"

void SoundBank::AddSources(Object& owner) {
  float vol = GameSettings::sfx ? 1.0f : 0.0f;
  for (int i = 0; i < Count; ++i)
    sources[i] = GameSettings::AddAudio(owner, clips[i].name, i == Bubble, false, vol, 30.0f);
}

void SoundBank::Play(Sound sound, float k) const {
  AudioSource* s = Source(sound);
  // Sources are null until AddSources has run.
  if (!s) return;
  s->volume = GameSettings::SfxVolume(k);
  s->Play();
}
