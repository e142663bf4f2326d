// The pool behind objects and components: freed blocks come back for the same size,
// and blocks in use never overlap, across the chunks the pool takes as it grows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/ScenePool.h"

namespace {
TEST(ScenePool, FreedBlockComesBackForTheSameSizeOnly) {
  void* first = ScenePool::Allocate(40);
  ScenePool::Free(first, 40);
  void* other = ScenePool::Allocate(64);  // another size: another list
  EXPECT_NE(other, first);
  void* again = ScenePool::Allocate(33);  // 33 to 48 bytes share a list
  EXPECT_EQ(again, first);
  ScenePool::Free(again, 33);
  ScenePool::Free(other, 64);
}

TEST(ScenePool, BlocksInUseKeepTheirBytesAndTheAlignmentOfNew) {
  struct Block {
    unsigned char* at;
    std::size_t size;
  };
  std::vector<Block> blocks;
  for (int i = 0; i < 3000; ++i) {  // 1.5 MB: many chunks of the pool
    std::size_t size = 1 + (static_cast<std::size_t>(i) * 37) % ScenePool::kLargest;
    auto* at = static_cast<unsigned char*>(ScenePool::Allocate(size));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u) << size;
    std::memset(at, i & 0xff, size);
    blocks.push_back({at, size});
  }
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t b = 0; b < blocks[i].size; ++b)
      ASSERT_EQ(blocks[i].at[b], i & 0xff) << "block " << i << " of " << blocks[i].size << " bytes";
  for (const Block& b : blocks) ScenePool::Free(b.at, b.size);
}
}  // namespace
