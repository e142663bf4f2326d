/*
 * A source keeps its state by the audio clock and the clip's length; the mixer channel only
 * follows. Play stamps startClock_, and the playing test and the position are worked out from the
 * time since then. A channel of -1 makes the AudioSystem calls do nothing, so a source without a
 * sound goes through the same states. Update ends a one-shot that has run out, starts music that
 * was late, and passes the volume on.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

void AudioSource::Fields(FieldSet<AudioSource>& f) {
  f.Add("clip", &AudioSource::clip)
      .Add("loop", &AudioSource::loop)
      .Add("playOnAwake", &AudioSource::playOnAwake)
      .Add("volume", &AudioSource::volume)
      .Add("pitch", &AudioSource::pitch)
      .Add("minDistance", &AudioSource::minDistance)
      .Runtime("playCount", &AudioSource::playCount_);
}

AudioSource::AudioSource() { AudioSystem::Register(this); }

AudioSource::~AudioSource() {
  Stop();
  AudioSystem::Unregister(this);
}

// On the first frame rather than at creation: code that adds a source sets
// its clip and flags right after adding it.
void AudioSource::Start() {
  // A source that code has already played before its first frame is not started again.
  if (playOnAwake && playCount_ == 0) Play();
}

void AudioSource::Update() {
  if (state_ == State::Playing && !IsPlaying()) {
    state_ = State::Stopped;
    channel_ = -1;
    waitingForClip_ = false;
    return;
  }
  if (waitingForClip_ && state_ == State::Playing) StartOnceDecoded();
  AudioSystem::SetVolume(channel_, this, volume);
}

// Music that was still decoding when it was asked to play starts from its beginning
// once it is in, a moment behind the clock.
void AudioSource::StartOnceDecoded() {
  AudioClip* c = AudioClip::Load(clip.name);
  if (c && c->Decoding()) return;
  waitingForClip_ = false;
  if (c) channel_ = AudioSystem::Play(c->Samples(), loop, volume, this);
}

void AudioSource::OnDestroy() { Stop(); }

const AudioClip* AudioSource::Clip() const { return AudioClip::Load(clip.name); }

void AudioSource::Play() {
  // Without this, a second Play would leave the earlier sound running on a channel nobody holds
  // any more.
  Stop();
  AudioClip* c = AudioClip::Load(clip.name);
  if (!c) return;  // the loader has said why
  length_ = c->Length();
  startClock_ = AudioSystem::Clock();
  state_ = State::Playing;
  ++playCount_;
  channel_ = AudioSystem::Play(c->Samples(), loop, volume, this);
  // No channel is also normal in silence; only a decoding under way is worth waiting for.
  waitingForClip_ = channel_ < 0 && c->Decoding();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  pausedAt_ = Elapsed();
  state_ = State::Paused;
  AudioSystem::PauseChannel(channel_, this);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // Paused 2 s into the clip and resumed at clock 10, the start becomes 8, so Elapsed gives 2
  // again.
  startClock_ = AudioSystem::Clock() - pausedAt_;
  state_ = State::Playing;
  AudioSystem::ResumeChannel(channel_, this);
}

void AudioSource::Stop() {
  AudioSystem::Halt(channel_, this);
  channel_ = -1;
  waitingForClip_ = false;
  state_ = State::Stopped;
}

double AudioSource::Elapsed() const { return AudioSystem::Clock() - startClock_; }

bool AudioSource::IsPlaying() const {
  if (state_ != State::Playing) return false;
  return loop ? length_ > 0.0f : Elapsed() < length_;
}

float AudioSource::PlaybackTime() const {
  switch (state_) {
    case State::Paused:
      return static_cast<float>(pausedAt_);
    case State::Stopped:
      return 0.0f;
    case State::Playing:
      break;
  }
  double t = Elapsed();
  // 23 s into a 10 s loop gives 3.
  if (loop && length_ > 0.0f) return static_cast<float>(std::fmod(t, static_cast<double>(length_)));
  // Between the end of a one-shot and the next Update the state is still Playing, so the time is
  // held at the clip's length.
  return static_cast<float>(std::min(t, static_cast<double>(length_)));
}
