/*
 * Shares the mixer's channels among the audio sources and keeps a clock that stands still while
 * everything is paused. Play hands out a channel number and records its owner; later calls on that
 * number take effect only while the caller still owns it, since a finished channel may have gone
 * to another source. Without a device Play returns -1 and channel calls do nothing, but the clock
 * and the list of sources keep working.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/backend/ClipSamples.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {
constexpr int kFirstChannels = 32;
// Doubling from 32 gives 64, 128 and 256, where growth stops.
constexpr int kMostChannels = 256;

bool opened = false;
bool paused = false;
double pausedAt = 0.0;
// The sum of the finished pauses; the current one is added when it ends.
double pausedTotal = 0.0;
std::vector<const AudioSource*> owners;   // by channel
std::vector<int> resumeOnReturn;          // channels that PauseAll stopped
std::vector<const AudioSource*> sources;  // every live source

// Volumes outside 0..1 are clamped before scaling to the mixer's range, where 0.5 becomes 64 of
// 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool AudioSystem::Init(bool silent) {
  // Makes a repeated Init start afresh, with no clips or channels left from the previous device.
  Shutdown();
  if (silent) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No audio device, playing silently: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // Sized by the count the mixer reports, so that a channel number is always a valid index.
  owners.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), nullptr);
  opened = true;
  return true;
}

void AudioSystem::Shutdown() {
  AudioClip::ClearCache();  // chunks belong to the device they were decoded for
  if (opened) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  opened = false;
  owners.clear();
  resumeOnReturn.clear();
  // With `opened` already false this only settles the clock and touches no channel.
  if (paused) ResumeAll();
}

void AudioSystem::SilenceForExit() {
  // Clips first: the mixer holds the device's lock while music decodes, so halting
  // before the decoding is stopped would wait for all of it.
  AudioClip::ClearCache();
  // Unlike Shutdown, this leaves the device open.
  if (opened) Mix_HaltChannel(-1);
  if (paused) ResumeAll();
}

bool AudioSystem::IsSilent() { return !opened; }

void AudioSystem::PauseAll() {
  // A second call must not move pausedAt or rebuild the list, which would then be empty because
  // every channel is already paused.
  if (paused) return;
  paused = true;
  pausedAt = Time::unscaledTime;
  resumeOnReturn.clear();
  if (!opened) return;
  // Channels paused one by one are left out, so ResumeAll does not wake them.
  for (int ch = 0; ch < static_cast<int>(owners.size()); ++ch)
    if (Mix_Playing(ch) && !Mix_Paused(ch)) resumeOnReturn.push_back(ch);
  Mix_Pause(-1);
}

void AudioSystem::ResumeAll() {
  if (!paused) return;
  paused = false;
  pausedTotal += Time::unscaledTime - pausedAt;
  if (opened)
    for (int ch : resumeOnReturn) Mix_Resume(ch);
  resumeOnReturn.clear();
}

bool AudioSystem::IsPausedAll() { return paused; }

// Paused at 10 s and resumed at 14 s, the clock reads 10 throughout the pause and 16 at 20 s.
double AudioSystem::Clock() { return (paused ? pausedAt : Time::unscaledTime) - pausedTotal; }

std::vector<const AudioSource*> AudioSystem::PlayingSources() {
  std::vector<const AudioSource*> out;
  for (const AudioSource* s : sources)
    if (s->IsPlaying()) out.push_back(s);
  return out;
}

int AudioSystem::Play(const ClipSamples* samples, bool loop, float volume, const AudioSource* owner) {
  if (!opened || !samples) return -1;
  int ch = samples->Play(loop);
  // Growing helps only if every channel is in use; a failure for another reason falls through to
  // the warning.
  if (ch < 0 && owners.size() < kMostChannels && Mix_Playing(-1) == static_cast<int>(owners.size())) {
    // Every channel is busy: make more rather than drop the sound.
    owners.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(owners.size()) * 2)), nullptr);
    ch = samples->Play(loop);
  }
  if (ch < 0) {
    Log::Warning(std::string("Sound dropped: ") + Mix_GetError());
    return -1;
  }
  Mix_Volume(ch, MixVolume(volume));
  // A sound started during a general pause is held at once and joins the list, so it is first
  // heard after ResumeAll.
  if (paused) {
    Mix_Pause(ch);
    resumeOnReturn.push_back(ch);
  }
  owners[static_cast<size_t>(ch)] = owner;
  return ch;
}

bool AudioSystem::Owns(int channel, const AudioSource* owner) {
  return opened && channel >= 0 && channel < static_cast<int>(owners.size()) &&
         owners[static_cast<size_t>(channel)] == owner;
}

void AudioSystem::Halt(int channel, const AudioSource* owner) {
  if (!Owns(channel, owner)) return;
  Mix_HaltChannel(channel);
  // Giving up the channel makes a second Halt by the same source do nothing.
  owners[static_cast<size_t>(channel)] = nullptr;
}

void AudioSystem::PauseChannel(int channel, const AudioSource* owner) {
  if (Owns(channel, owner)) Mix_Pause(channel);
}

void AudioSystem::ResumeChannel(int channel, const AudioSource* owner) {
  if (Owns(channel, owner) && !paused) Mix_Resume(channel);
}

void AudioSystem::SetVolume(int channel, const AudioSource* owner, float volume) {
  if (Owns(channel, owner)) Mix_Volume(channel, MixVolume(volume));
}

void AudioSystem::Register(const AudioSource* source) { sources.push_back(source); }

void AudioSystem::Unregister(const AudioSource* source) {
  std::erase(sources, source);
  // Clears the pointer so that a later source at the same address is not taken for the owner. The
  // sound itself is not halted here.
  for (auto& o : owners)
    if (o == source) o = nullptr;
}
