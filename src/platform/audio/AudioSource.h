#pragma once

#include <string_view>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class AudioClip;

// Plays one clip on an object. The state (what plays, how loud, for how long)
// is the same with and without a sound device, so tests can assert it.
class AudioSource : public Component {
 public:
  SoundName clip;  // content/sounds/<name>, or "music/<name>" for content/music
  bool loop = false;
  bool playOnAwake = true;   // starts on the first frame unless already played
  float volume = 1.0f;       // 0..1, read every frame
  float pitch = 1.0f;        // playback rate factor; kept as state, the mixer plays at 1
  float minDistance = 1.0f;  // world units within which it plays at full volume (a 2D game: kept as state)

  static void Fields(FieldSet<AudioSource>& f);

  AudioSource();
  ~AudioSource() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Starts the clip from the beginning, also when it already plays.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // A one-shot plays for its clip's length; a looping clip until stopped.
  bool IsPlaying() const;
  bool IsPaused() const { return state_ == State::Paused; }
  float PlaybackTime() const;                   // seconds into the clip
  int PlayCount() const { return playCount_; }  // starts since creation

  // The clip the name resolves to, or nullptr.
  const AudioClip* Clip() const;
  void SetClip(std::string_view name) { clip.name = name; }

 private:
  enum class State { Stopped, Playing, Paused };
  double Elapsed() const;
  void StartOnceDecoded();

  State state_ = State::Stopped;
  double startClock_ = 0.0;  // audio clock at which the clip would have been at 0
  double pausedAt_ = 0.0;    // seconds into the clip when paused
  float length_ = 0.0f;      // seconds, of the clip that plays
  int channel_ = -1;
  int playCount_ = 0;
  bool waitingForClip_ = false;  // playing by the clock; the sound starts once the clip is decoded
};
