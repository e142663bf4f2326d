#pragma once

#include <atomic>
#include <filesystem>
#include <string>

struct Mix_Chunk;
struct SDL_Thread;

// Decodes one sound file into a chunk on a thread of its own, so a long clip (a
// piece of music takes a fifth of a second to decode) does not hold up the frame
// that first plays it. Dropping the decoder stops the decoding at the next read.
class ChunkDecoder {
 public:
  explicit ChunkDecoder(std::filesystem::path file);
  ~ChunkDecoder();
  ChunkDecoder(const ChunkDecoder&) = delete;
  ChunkDecoder& operator=(const ChunkDecoder&) = delete;

  bool Done() const { return done_.load(std::memory_order_acquire); }
  // Once Done(): the chunk, now the caller's (null when the file could not be decoded).
  Mix_Chunk* Take();
  const std::string& Error() const { return error_; }  // why there is no chunk, once Done()

 private:
  static int Run(void* self);

  std::filesystem::path file_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  Mix_Chunk* chunk_ = nullptr;
  std::string error_;
  SDL_Thread* worker_ = nullptr;  // SDL's own thread: SDL frees what the decoder's errors leave
};
