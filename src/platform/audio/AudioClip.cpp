/*
 * Turns a sound name into a clip that its users share, kept in one cache until it is cleared or
 * the entry replaced; pointers from Load are valid only that long. Effects are decoded while
 * loading, Ogg Vorbis music is streamed from its file and other music is decoded on the side. That
 * last result is collected when Samples or Decoding is next asked, not by a callback.
 */
#include "platform/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundFileInfo.h"
#include "platform/audio/backend/ChunkDecoder.h"
#include "platform/audio/backend/ClipSamples.h"
#include "platform/audio/backend/MusicStream.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {
// A missing name maps to null, so it is reported once and not searched for every frame.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Cache() {
  // The transparent comparison lets Load search with a string_view, without building a string for
  // each hit.
  static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> cache;
  return cache;
}
}  // namespace

AudioClip::AudioClip(std::string name, float length, std::unique_ptr<ClipSamples> samples)
    : name_(std::move(name)), length_(length), samples_(std::move(samples)) {}

AudioClip::~AudioClip() {
  decoder_.reset();  // stops a decoding that is still under way
}

// Const because the read-only queries call it; the members it changes are mutable. It returns at
// once while decoding is under way.
void AudioClip::TakeDecoded() const {
  if (!decoder_ || !decoder_->Done()) return;
  if (Mix_Chunk* chunk = decoder_->Take())
    samples_ = std::make_unique<ClipSamples>(chunk);
  else
    Log::Error("Sound " + file_.string() + " cannot be decoded: " + decoder_->Error());
  // Dropped after a failure too, so Decoding turns false and the error is logged once.
  decoder_.reset();
}

const ClipSamples* AudioClip::Samples() const {
  TakeDecoded();
  return samples_.get();
}

bool AudioClip::Decoding() const {
  TakeDecoded();
  return decoder_ != nullptr;
}

std::filesystem::path AudioClip::PathFor(std::string_view name) {
  bool music = name.rfind("music/", 0) == 0;
  std::filesystem::path folder = Paths::ContentDir() / (music ? "music" : "sounds");
  // The six characters of "music/" are cut off: "music/menu" looks for "menu" in the music folder.
  std::string base(music ? name.substr(6) : name);
  // Music is mostly Ogg, effects mostly WAV; the same order as the content check.
  static constexpr std::array<const char*, 2> kMusic{".ogg", ".wav"}, kEffects{".wav", ".ogg"};
  for (const char* ext : music ? kMusic : kEffects) {
    std::filesystem::path p = folder / (base + ext);
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

AudioClip* AudioClip::Load(std::string_view name) {
  if (name.empty()) return nullptr;
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second.get();
  std::string key(name);
  // A failed read is cached as null as well, so a file added later is found only after ClearCache.
  AudioClip* clip = Read(key);
  cache[key].reset(clip);
  return clip;
}

AudioClip* AudioClip::Read(const std::string& name) {
  std::filesystem::path path = PathFor(name);
  if (path.empty()) {
    Log::Error("Sound \"" + name + "\" not found in " + (Paths::ContentDir() / "sounds").string() +
               " or music/");
    return nullptr;
  }
  // The length is read apart from the samples, so a clip has its duration even in the silent back
  // end or when decoding fails.
  auto length = SoundFileInfo::Duration(path);
  if (!length) {
    Log::Error("Sound " + path.string() + " cannot be read");
    return nullptr;
  }
  std::unique_ptr<ClipSamples> samples;
  bool music = name.rfind("music/", 0) == 0;
  if (!AudioSystem::IsSilent() && !music) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str()))
      samples = std::make_unique<ClipSamples>(chunk);
    else
      Log::Error("Sound " + path.string() + " cannot be decoded: " + Mix_GetError());
  }
  auto* clip = new AudioClip(name, static_cast<float>(*length), std::move(samples));
  // TakeDecoded names this file if the decoding fails later.
  clip->file_ = path;
  if (!AudioSystem::IsSilent() && music) {
    // Ogg Vorbis music is decoded as it plays; a WAV track is held whole, as it is on disk.
    if (MusicStream::IsOggVorbis(path))
      clip->samples_ = std::make_unique<ClipSamples>(path, clip->length_);
    else
      clip->decoder_ = std::make_unique<ChunkDecoder>(path);
  }
  return clip;
}

AudioClip* AudioClip::AddSilent(std::string name, float seconds) {
  auto& slot = Cache()[name];
  // Deletes a clip already cached under this name, so pointers to it must no longer be in use.
  slot.reset(new AudioClip(std::move(name), seconds, nullptr));
  return slot.get();
}

void AudioClip::ClearCache() { Cache().clear(); }
