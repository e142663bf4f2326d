#pragma once

#include <SDL2/SDL_mixer.h>

// A clip's sound decoded for the mixer; frees it with the clip.
class ClipSamples {
 public:
  explicit ClipSamples(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~ClipSamples() { Mix_FreeChunk(chunk_); }
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;

  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};
