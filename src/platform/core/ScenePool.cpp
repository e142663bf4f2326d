#include "platform/core/ScenePool.h"

#include <new>

namespace {
constexpr std::size_t kGrain = 16;  // every size class keeps the alignment of operator new
constexpr std::size_t kClasses = ScenePool::kLargest / kGrain;
constexpr std::size_t kChunk = 64 * 1024;  // taken from the general allocator at a time

struct FreeBlock {
  FreeBlock* next;
};

// Plain arrays, zero before any constructor runs: objects freed during the program's
// exit still find their list. Chunks are never given back; the first bytes of each
// link the chunks together.
FreeBlock* freeLists[kClasses];
char* carveFrom = nullptr;
std::size_t carveLeft = 0;
void* chunks = nullptr;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

void* Carve(std::size_t bytes) {
  if (carveLeft < bytes) {
    char* chunk = static_cast<char*>(::operator new(kChunk));
    *reinterpret_cast<void**>(chunk) = chunks;
    chunks = chunk;
    carveFrom = chunk + kGrain;
    carveLeft = kChunk - kGrain;
  }
  void* block = carveFrom;
  carveFrom += bytes;
  carveLeft -= bytes;
  return block;
}
}  // namespace

void* ScenePool::Allocate(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  std::size_t c = ClassOf(size);
  if (FreeBlock* block = freeLists[c]) {
    freeLists[c] = block->next;
    return block;
  }
  return Carve((c + 1) * kGrain);
}

void ScenePool::Free(void* block, std::size_t size) {
  if (!block) return;
  if (size == 0 || size > kLargest) return ::operator delete(block);
  auto* free = static_cast<FreeBlock*>(block);
  std::size_t c = ClassOf(size);
  free->next = freeLists[c];
  freeLists[c] = free;
}
