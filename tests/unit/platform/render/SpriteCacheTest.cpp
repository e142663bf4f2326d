/*
 * Asks a render device's sprite cache for SVG sprites at given pixel sizes and checks what comes
 * back. The tests write their files into the fixture's content folder before the first request,
 * then judge the cache by the texture pointers it returns, its raster count and the log lines it
 * leaves. Later tests look at pixels: first in the surface attached to a texture, then in the
 * drawn result of a sliced frame.
 */
#include "RenderTestSupport.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/render/backend/SpriteCache.h"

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
  // Four pictures by now: box at 40×40 and 41×40, ball at 40×40, and the box's silhouette, which
  // counts apart from the plain picture of the same size.
  EXPECT_EQ(cache.RasterCount(), 4);
  // Sizes asked for earlier must still be held after others came in between, so the count stays at
  // 4.
  cache.Get("box", 41, 40);
  cache.Get("ball", 40, 40);
  EXPECT_EQ(cache.RasterCount(), 4);
}

TEST_F(SpriteCacheTest, MissingOrBrokenSpriteIsReportedOnceByName) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // cache looks for it.
  std::ofstream(content / "sprites" / "broken.svg") << "not a picture";
  SpriteCache& cache = device->Sprites();
  // The width changes every round (10, 11, 12), so a failure remembered by name and size would be
  // logged three times instead of once.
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
  // Unlike a missing file, an empty name or size is refused without a log line.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SpriteCacheTest, NaturalSizeComesFromTheFile) {
  WriteSprite("box", "#ff0000");
  Vec2 size = device->Sprites().NaturalSize("box");
  EXPECT_FLOAT_EQ(size.x, 100.0f);
  EXPECT_FLOAT_EQ(size.y, 100.0f);
  EXPECT_EQ(device->Sprites().NaturalSize("nowhere"), Vec2{});
}

// On the software renderer a picture is held once: the pixels the CPU's copies read are the
// texture's own, so what SDL draws and what the CPU draws cannot drift apart either.
TEST_F(SpriteCacheTest, SoftwarePicturesShareTheTexturesOwnPixels) {
  WriteSprite("box", "#ff0000", "#00ff00");
  SpriteCache& cache = device->Sprites();
  const struct {
    const char* what;
    SDL_Texture* texture;
  } cases[] = {{"picture", cache.Get("box", 20, 10)},
               {"silhouette", cache.Get("box", 20, 10, SpriteCache::Variant::Silhouette)},
               {"sliced", cache.GetSliced("box", 40, 30, 10.0f, 4)},
               {"glow", cache.Glow()}};
  for (const auto& c : cases) {
    ASSERT_NE(c.texture, nullptr) << c.what;
    auto* cpu = static_cast<SDL_Surface*>(SDL_GetTextureUserData(c.texture));
    ASSERT_NE(cpu, nullptr) << c.what;
    void* own = nullptr;
    int pitch = 0;
    // Locking gives the address of the texture's own pixels and works on streaming textures alone.
    // The address is just compared, so the lock can end at once.
    ASSERT_EQ(SDL_LockTexture(c.texture, nullptr, &own, &pitch), 0) << c.what << ": " << SDL_GetError();
    SDL_UnlockTexture(c.texture);
    EXPECT_EQ(cpu->pixels, own) << c.what;
    EXPECT_EQ(cpu->pitch, pitch) << c.what;
  }
  // The left half red, the right half green, in the layout the CPU reads (ARGB).
  auto* box = static_cast<SDL_Surface*>(SDL_GetTextureUserData(cases[0].texture));
  // The pitch counts bytes and a pixel takes 4, so with a pitch of 80, at(2, 5) reads index 5 · 80
  // / 4 + 2 = 102.
  auto at = [box](int x, int y) { return static_cast<const Uint32*>(box->pixels)[y * box->pitch / 4 + x]; };
  EXPECT_EQ(at(2, 5), 0xffff0000u);
  EXPECT_EQ(at(17, 5), 0xff00ff00u);
  auto* shadow = static_cast<SDL_Surface*>(SDL_GetTextureUserData(cases[1].texture));
  // The same spot is green in the plain picture: a silhouette keeps the opacity and turns the
  // colour white.
  EXPECT_EQ(static_cast<const Uint32*>(shadow->pixels)[5 * shadow->pitch / 4 + 17], 0xffffffffu);
}
}  // namespace

namespace {
using SlicedSpriteTest = RenderFixture;

// A frame: a red band 10 units wide round a green middle.
void WriteFrame(const std::filesystem::path& content) {
  std::ofstream(content / "sprites" / "frame.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
      << "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#ff0000\"/>"
      << "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"#00ff00\"/></svg>";
}

TEST_F(SlicedSpriteTest, BandKeepsItsWidthOnATallPicture) {
  WriteFrame(content);
  SDL_Texture* t = device->Sprites().GetSliced("frame", 60, 180, 10.0f, 6);
  ASSERT_NE(t, nullptr);
  SDL_FRect whole{0, 0, 60, 180};
  SDL_RenderCopyF(device->Backend().renderer, t, nullptr, &whole);
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  // Stretched whole, the band would be 18 pixels high at top and bottom.
  const struct {
    int x, y;
    Color want;
  } probes[] = {{30, 2, red}, {30, 9, green}, {30, 177, red}, {30, 170, green},
                {2, 90, red}, {9, 90, green}, {57, 90, red},  {50, 90, green}};
  // With a 6-pixel band, red covers rows 0 to 5 and 174 to 179. Rows 9 and 170 would be red too if
  // the picture were stretched whole, so these two tell slicing from stretching.
  for (const auto& p : probes)
    EXPECT_TRUE(NearWithin(Pixel(p.x, p.y), p.want, 0.1f)) << p.x << "," << p.y << ": " << Pixel(p.x, p.y);
}

TEST_F(SlicedSpriteTest, BandNeverTakesMoreThanHalfThePicture) {
  WriteFrame(content);
  // Two bands of 50 pixels cannot fit into 20, yet a texture must still come back; a band of no
  // units, or no name, gives null.
  EXPECT_NE(device->Sprites().GetSliced("frame", 20, 20, 10.0f, 50), nullptr);
  EXPECT_EQ(device->Sprites().GetSliced("frame", 20, 20, 0.0f, 5), nullptr);
  EXPECT_EQ(device->Sprites().GetSliced("", 20, 20, 10.0f, 5), nullptr);
}
}  // namespace
