/*
 * Seals values with a key kept in a file and checks that only the same key and unaltered bytes
 * open them again. LoadOrCreate must give a sealer its key before Seal or Open is used, and its
 * result tells whether the key was made, read or refused. The tests also guard the key file
 * itself: an existing one is never overwritten, whether damaged or made by another writer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/store/ValueSealer.h"

namespace fs = std::filesystem;

class ValueSealerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tapway-sealer-XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(ValueSealerTest, SameValueSealsDifferentlyEachTime) {
  ValueSealer sealer;
  ASSERT_EQ(sealer.LoadOrCreate(dir / "k"), ValueSealer::KeyState::Created);
  std::string a = sealer.Seal("SP=37"), b = sealer.Seal("SP=37");
  EXPECT_NE(a, b);
  EXPECT_EQ(sealer.Open(a), "SP=37");
  EXPECT_EQ(sealer.Open(b), "SP=37");
  // An empty value opens as an empty string, which is not the same as failing to open.
  EXPECT_EQ(sealer.Open(sealer.Seal("")), "");
}

TEST_F(ValueSealerTest, AlteredOrForeignBytesDoNotOpen) {
  ValueSealer sealer, other;
  ASSERT_EQ(sealer.LoadOrCreate(dir / "k"), ValueSealer::KeyState::Created);
  ASSERT_EQ(other.LoadOrCreate(dir / "other"), ValueSealer::KeyState::Created);
  std::string sealed = sealer.Seal("Coins=100");
  // Flips one bit in the first, middle and last byte, so that no end of the sealed text is left
  // unprotected.
  for (size_t i : {size_t{0}, sealed.size() / 2, sealed.size() - 1}) {
    std::string altered = sealed;
    altered[i] ^= 1;
    EXPECT_FALSE(sealer.Open(altered)) << "byte " << i;
  }
  // Input that is cut short must be refused as well.
  EXPECT_FALSE(sealer.Open(sealed.substr(0, 10)));
  EXPECT_FALSE(other.Open(sealed));
}

TEST_F(ValueSealerTest, KeyFromAnEarlierRunOpensItsValues) {
  std::string sealed;
  {
    ValueSealer first;
    ASSERT_EQ(first.LoadOrCreate(dir / "k"), ValueSealer::KeyState::Created);
    sealed = first.Seal("Record=12");
  }
  ValueSealer second;
  ASSERT_EQ(second.LoadOrCreate(dir / "k"), ValueSealer::KeyState::Loaded);
  EXPECT_EQ(second.Open(sealed), "Record=12");
}

TEST_F(ValueSealerTest, KeyFileOfTheWrongSizeIsDamagedAndLeftAlone) {
  // An empty file, and one byte to either side of the valid 32. The empty file counts as damaged,
  // not as missing, so no new key is written over it.
  for (std::string bytes : {std::string(), std::string(31, 'x'), std::string(33, 'x')}) {
    std::ofstream(dir / "k", std::ios::binary | std::ios::trunc) << bytes;
    ValueSealer sealer;
    std::string error;
    EXPECT_EQ(sealer.LoadOrCreate(dir / "k", &error), ValueSealer::KeyState::Damaged) << bytes.size();
    EXPECT_FALSE(sealer.HasKey());
    EXPECT_NE(error.find(std::to_string(bytes.size()) + " bytes"), std::string::npos) << error;
    std::ifstream in(dir / "k", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  }
}

// Two writers that both found no key: the second must take the first one's key,
// never replace it, or the first one's values would be sealed under a key that is gone.
TEST_F(ValueSealerTest, KeyMadeByAnotherWriterFirstIsTakenNotReplaced) {
  fs::path keyFile = dir / "prefs.key";
  auto bytesOf = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ValueSealer first, second;
  ASSERT_EQ(first.LoadOrCreate(keyFile), ValueSealer::KeyState::Created);
  std::string onDisk = bytesOf(keyFile);
  // CreateNew is called directly, without looking for a key first, as a writer would that had
  // found none a moment earlier. It succeeds by adopting the key on disk.
  ASSERT_TRUE(second.CreateNew(keyFile));
  EXPECT_EQ(bytesOf(keyFile), onDisk);
  EXPECT_EQ(second.Open(first.Seal("37")), "37");
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}
