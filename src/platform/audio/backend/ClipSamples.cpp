#include "platform/audio/backend/ClipSamples.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/backend/MusicStream.h"

namespace {
// A streamed sound's channel plays this many frames of silence over and over; an effect on
// the channel puts the stream's samples in their place.
constexpr int kStretchFrames = 4096;

int FrameBytes() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) return 0;
  return channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

int MixerRate() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels) ? rate : 0;
}

// Any channel that plays nothing; a looping one counts as playing between its rounds too.
int FreeChannel() {
  const int count = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  return -1;
}

void FillFromStream(int, void* samples, int bytes, void* stream) {
  static_cast<MusicStream*>(stream)->Read(static_cast<Uint8*>(samples), bytes);
}

void FreeStream(int, void* stream) { delete static_cast<MusicStream*>(stream); }
}  // namespace

ClipSamples::ClipSamples(std::filesystem::path file, float seconds)
    : file_(std::move(file)), seconds_(seconds) {
  silence_.assign(static_cast<size_t>(kStretchFrames * FrameBytes()), 0);
  if (!silence_.empty()) chunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
}

ClipSamples::~ClipSamples() {
  if (chunk_) Mix_FreeChunk(chunk_);  // halts its channels, which frees their streams
}

int ClipSamples::Play(bool loop) const {
  if (Streamed()) return PlayStreamed(loop);
  return Mix_PlayChannel(-1, chunk_, loop ? -1 : 0);
}

int ClipSamples::PlayStreamed(bool loop) const {
  if (!chunk_) return -1;
  const int channel = FreeChannel();
  if (channel < 0) {
    Mix_SetError("No free channels available");
    return -1;
  }
  std::string error;
  std::unique_ptr<MusicStream> stream = MusicStream::Open(file_, loop, error);
  if (!stream) {
    Mix_SetError("%s: %s", file_.c_str(), error.c_str());
    return -1;
  }
  // Before the channel starts, so its very first samples are the stream's.
  if (!Mix_RegisterEffect(channel, FillFromStream, FreeStream, stream.get())) return -1;
  stream.release();  // the channel's now: freed when it stops
  // Once through: enough rounds of the silent stretch to cover the clip's length.
  const double frames = std::ceil(static_cast<double>(seconds_) * MixerRate());
  const int rounds = std::max(1, static_cast<int>(std::ceil(frames / kStretchFrames)));
  if (Mix_PlayChannel(channel, chunk_, loop ? -1 : rounds - 1) < 0) {
    Mix_UnregisterAllEffects(channel);
    return -1;
  }
  return channel;
}
