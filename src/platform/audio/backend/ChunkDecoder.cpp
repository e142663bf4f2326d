/*
 * Decodes through a wrapped SDL_RWops whose read returns nothing once the cancel flag is set, so
 * the decoder meets an early end of file. The constructor starts the thread, and Run fills in the
 * chunk or the error before it sets done_. That release store pairs with the acquire in Done, so
 * whoever sees true may read both. Take hands the chunk over, and the destructor frees one that
 * was not taken.
 */
#include "platform/audio/backend/ChunkDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {
// The file as the decoder reads it, ending early once `cancel` is set.
struct CancellableFile {
  SDL_RWops* file;
  const std::atomic<bool>* cancel;
};

CancellableFile& Of(SDL_RWops* rw) { return *static_cast<CancellableFile*>(rw->hidden.unknown.data1); }

Sint64 SizeOf(SDL_RWops* rw) { return SDL_RWsize(Of(rw).file); }
Sint64 SeekIn(SDL_RWops* rw, Sint64 offset, int whence) { return SDL_RWseek(Of(rw).file, offset, whence); }
size_t ReadFrom(SDL_RWops* rw, void* out, size_t size, size_t count) {
  if (Of(rw).cancel->load(std::memory_order_relaxed)) return 0;
  return SDL_RWread(Of(rw).file, out, size, count);
}
size_t RefuseWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }
int CloseBoth(SDL_RWops* rw) {
  CancellableFile* f = &Of(rw);
  int result = SDL_RWclose(f->file);
  delete f;
  SDL_FreeRW(rw);
  return result;
}

// The flag must outlive the returned stream; here it belongs to the decoder, whose destructor
// waits for the thread.
SDL_RWops* OpenCancellable(const std::filesystem::path& path, const std::atomic<bool>& cancel) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_RWclose(file);
    return nullptr;
  }
  rw->size = SizeOf;
  rw->seek = SeekIn;
  rw->read = ReadFrom;
  rw->write = RefuseWrite;
  rw->close = CloseBoth;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = new CancellableFile{file, &cancel};
  return rw;
}
}  // namespace

ChunkDecoder::ChunkDecoder(std::filesystem::path file) : file_(std::move(file)) {
  worker_ = SDL_CreateThread(Run, "decode", this);
  if (!worker_) Run(this);  // no thread to be had: decode here
}

ChunkDecoder::~ChunkDecoder() {
  // The order matters: the thread writes chunk_, so it must have ended before the chunk is looked
  // at and freed.
  cancel_.store(true, std::memory_order_relaxed);
  if (worker_) SDL_WaitThread(worker_, nullptr);
  if (chunk_) Mix_FreeChunk(chunk_);
}

int ChunkDecoder::Run(void* self) {
  auto& decoder = *static_cast<ChunkDecoder*>(self);
  if (SDL_RWops* rw = OpenCancellable(decoder.file_, decoder.cancel_)) decoder.chunk_ = Mix_LoadWAV_RW(rw, 1);
  if (!decoder.chunk_) decoder.error_ = Mix_GetError();  // this thread's own error text
  decoder.done_.store(true, std::memory_order_release);
  return 0;
}

Mix_Chunk* ChunkDecoder::Take() {
  if (!Done()) return nullptr;
  Mix_Chunk* chunk = chunk_;
  // Keeps the destructor from freeing a chunk that now belongs to the caller.
  chunk_ = nullptr;
  return chunk;
}
