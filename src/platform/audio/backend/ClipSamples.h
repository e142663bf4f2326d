#pragma once

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <vector>

// A clip's sound for the mixer: decoded whole, or (music in Ogg Vorbis) read from
// its file while it plays. Frees its sound with the clip, which stops what plays it.
class ClipSamples {
 public:
  explicit ClipSamples(Mix_Chunk* chunk) : chunk_(chunk) {}
  // Read from `file` as it plays, `seconds` long; the mixer must be open.
  ClipSamples(std::filesystem::path file, float seconds);
  ~ClipSamples();
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;

  // The decoded sound; for a streamed one, the silent stretch its channel repeats.
  Mix_Chunk* Chunk() const { return chunk_; }
  bool Streamed() const { return !file_.empty(); }
  // Starts the sound on a free channel, over and over or once: the channel, or -1
  // (SDL_mixer's error says why).
  int Play(bool loop) const;

 private:
  int PlayStreamed(bool loop) const;

  Mix_Chunk* chunk_ = nullptr;
  std::filesystem::path file_;
  float seconds_ = 0.0f;
  std::vector<Uint8> silence_;  // the streamed sound's chunk points into this
};
