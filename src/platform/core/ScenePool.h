#pragma once

#include <cstddef>
#include <new>

// Memory for scene objects and components. A restart makes hundreds of them while
// the old scene still holds as many, then frees those: from the general allocator
// that means splitting and merging free chunks for each one, a third of the main
// menu's restart. Here freed blocks wait on a list per size for the next scene.
// Main thread only, as scenes are.
class ScenePool {
 public:
  static constexpr std::size_t kLargest = 1024;  // larger blocks come from the general allocator

  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size);

  // What objects and components use. Sanitizer builds take every block from the general
  // allocator, so a use after free stays visible instead of landing in a reused block.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kUsed = false;
#else
  static constexpr bool kUsed = true;
#endif
  static void* New(std::size_t size) { return kUsed ? Allocate(size) : ::operator new(size); }
  static void Delete(void* block, std::size_t size) {
    if (kUsed)
      Free(block, size);
    else
      ::operator delete(block);
  }
};
