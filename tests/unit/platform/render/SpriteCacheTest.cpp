#include "RenderTestSupport.h"
#include "platform/render/SpriteCache.h"

namespace {
using SpriteCacheTest = RenderFixture;

TEST_F(SpriteCacheTest, RasterisesOncePerNameAndSize) {
  WriteSprite("box", "#ff0000");
  WriteSprite("ball", "#00ff00");
  SpriteCache& cache = device->Sprites();
  SDL_Texture* first = cache.Get("box", 40, 40);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Get("box", 40, 40), first);
  EXPECT_EQ(cache.RasterCount(), 1);
  EXPECT_NE(cache.Get("box", 41, 40), first);
  cache.Get("ball", 40, 40);
  cache.Get("box", 40, 40, SpriteCache::Variant::Silhouette);
  EXPECT_EQ(cache.RasterCount(), 4);
  cache.Get("box", 41, 40);
  cache.Get("ball", 40, 40);
  EXPECT_EQ(cache.RasterCount(), 4);
}

TEST_F(SpriteCacheTest, MissingOrBrokenSpriteIsReportedOnceByName) {
  std::ofstream(content / "sprites" / "broken.svg") << "not a picture";
  SpriteCache& cache = device->Sprites();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache.Get("nowhere", 10 + i, 10), nullptr);
    EXPECT_EQ(cache.Get("broken", 10 + i, 10), nullptr);
  }
  int nowhere = 0, broken = 0;
  for (const std::string& line : Log::Lines()) {
    nowhere += line.find("\"nowhere\"") != std::string::npos;
    broken += line.find("\"broken\"") != std::string::npos;
  }
  EXPECT_EQ(nowhere, 1);
  EXPECT_EQ(broken, 1);
}

TEST_F(SpriteCacheTest, RefusesEmptyNamesAndSizes) {
  WriteSprite("box", "#ff0000");
  SpriteCache& cache = device->Sprites();
  EXPECT_EQ(cache.Get("", 10, 10), nullptr);
  EXPECT_EQ(cache.Get("box", 0, 10), nullptr);
  EXPECT_EQ(cache.Get("box", 10, -1), nullptr);
  EXPECT_EQ(cache.RasterCount(), 0);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SpriteCacheTest, NaturalSizeComesFromTheFile) {
  WriteSprite("box", "#ff0000");
  Vec2 size = device->Sprites().NaturalSize("box");
  EXPECT_FLOAT_EQ(size.x, 100.0f);
  EXPECT_FLOAT_EQ(size.y, 100.0f);
  EXPECT_EQ(device->Sprites().NaturalSize("nowhere"), Vec2{});
}
}  // namespace
