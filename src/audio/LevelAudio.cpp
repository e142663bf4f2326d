/*
 * Forwards a level's sound requests to the persistent objects, looking up the music object on each
 * call and doing nothing when it is missing.
 */
#include "audio/LevelAudio.h"

#include "audio/ButtonClick.h"
#include "audio/MusicPlay.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"

namespace {
MusicPlay* Music() {
  Object* audio = SceneManager::Instance().Find("GameAudio");
  return audio ? audio->GetComponent<MusicPlay>() : nullptr;
}
}  // namespace

void LevelAudio::Click() { ButtonClick::PlayOnSettings(); }

void LevelAudio::StopMusic() {
  if (MusicPlay* music = Music()) music->Stop();
}

void LevelAudio::StartLevelTrack() {
  MusicPlay* music = Music();
  // A missing ingameSource counts as not playing, so Play is still called and can attach the
  // sources itself.
  if (music && !(music->ingameSource && music->ingameSource->IsPlaying())) music->Play();
}

void LevelAudio::SetMusicVolume(float volume) {
  MusicPlay* music = Music();
  if (!music) return;
  // Either source may still be null before the music component attaches them.
  for (AudioSource* s : {music->menuSource, music->ingameSource})
    if (s) s->volume = volume;
}
