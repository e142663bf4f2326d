// The shipped pictures, sounds, music and font, checked through the libraries the game uses.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/backend/SvgHeader.h"

namespace fs = std::filesystem;

namespace {

// Checks the shipped content files by loading them with SDL and its image, mixer and font
// libraries, so a bad file fails here and not in the game. Folders are listed at run time: each
// sprite becomes its own set of parameterised tests, while sounds are walked in a loop inside one
// test. Sprites are checked both as text and as rasterised pixels, sounds both through the mixer
// and as raw samples. The last test works the other way round, collecting the quoted names in
// content and source and requiring each picture, sound and track to be among them.
const fs::path kContent = fs::path(TAPWAY_SOURCE_DIR) / "content";

// A missing folder gives an empty list, where directory_iterator would throw. The iterator's order
// is unspecified, so sorting keeps the order of tests and messages stable. Subfolders are not
// entered.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and no duplicates,
// so a stem such as skin_1_cat can serve as it is.
std::string NameOf(const testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); }

// Returns null when the file can't be opened or drawn; otherwise the caller must free the surface.
SDL_Surface* Rasterise(const fs::path& file, int width) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  // Height 0 lets SDL_image work it out from the picture's proportions. The call leaves the stream
  // open, so it is closed below whether or not drawing worked.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, 0);
  SDL_RWclose(rw);
  return surface;
}

struct PixelCensus {
  int visible = 0;      // pixels with any coverage
  bool varied = false;  // two well covered pixels differ by more than rounding at the edges
};

// Reads a converted copy and leaves the caller's surface alone.
PixelCensus Census(SDL_Surface* surface) {
  PixelCensus census;
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so p[3] below is
  // the alpha.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  const uint8_t* first = nullptr;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are stepped by pitch because a row may be padded beyond 4 bytes a pixel.
      const uint8_t* p = pixels + y * rgba->pitch + 4 * x;
      if (p[3] > 0) ++census.visible;
      // Faint pixels count as visible but are left out of the colour comparison.
      if (p[3] < 64) continue;
      if (!first) first = p;
      // The comparison is with the first well covered pixel, not between all pairs. If its red is
      // 100, a later red of 124 changes nothing and 125 sets varied.
      for (int c = 0; c < 3; ++c) census.varied |= std::abs(p[c] - first[c]) > 24;
    }
  }
  SDL_FreeSurface(rgba);
  return census;
}

class AssetsSprite : public testing::TestWithParam<fs::path> {};

// The rasteriser turns anything but hex colours grey and silently skips these elements.
TEST_P(AssetsSprite, UsesOnlyWhatTheRasteriserDraws) {
  std::string svg = ReadText(GetParam());
  for (const char* banned : {"<text", "<use", "clipPath", "rgba(", "hsl(", "<mask", "<filter"})
    EXPECT_EQ(svg.find(banned), std::string::npos) << banned;
  // The equals sign must follow the name directly, so stroke-width="2" is not taken for a colour.
  std::regex paint(R"re((fill|stroke|stop-color)="([^"]*)")re");
  // The whole value must match: #2f6db5 and url(#body) pass, while red and the short form #fff
  // fail.
  std::regex allowed(R"re(#[0-9A-Fa-f]{6}|none|url\(#[A-Za-z0-9_-]+\))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), paint); it != std::sregex_iterator(); ++it)
    EXPECT_TRUE(std::regex_match((*it)[2].str(), allowed)) << (*it)[0].str();
}

TEST_P(AssetsSprite, RasterisesToAPictureWithShape) {
  SDL_Surface* surface = Rasterise(GetParam(), 96);
  ASSERT_NE(surface, nullptr) << IMG_GetError();
  EXPECT_EQ(surface->w, 96);
  EXPECT_GT(surface->h, 0);
  PixelCensus census = Census(surface);
  SDL_FreeSurface(surface);
  EXPECT_GT(census.visible, 0) << "nothing drawn";
  // A single flat colour means lost detail; only the tint rectangle and the shadows are meant to be plain.
  std::string name = GetParam().stem().string();
  // rfind from position 0 can match only at the start, so this tests for the prefix.
  if (name != "pixel" && name.rfind("shadow_", 0) != 0) {
    EXPECT_TRUE(census.varied) << "all one colour";
  }
}

// The game reads a picture's size from its <svg> tag instead of rasterising it once to learn it.
TEST_P(AssetsSprite, DeclaresTheSizeTheLoaderGivesIt) {
  std::optional<Vec2> declared = SvgHeader::DeclaredSize(ReadText(GetParam()));
  ASSERT_TRUE(declared.has_value()) << "width and height in whole pixels";
  SDL_RWops* rw = SDL_RWFromFile(GetParam().string().c_str(), "rb");
  ASSERT_NE(rw, nullptr);
  // No size is passed here, unlike in Rasterise, so the surface has the picture's own size. Whole
  // pixel counts of this order are exact as floats, hence the plain equality below.
  SDL_Surface* surface = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  ASSERT_NE(surface, nullptr) << IMG_GetError();
  EXPECT_EQ(declared->x, static_cast<float>(surface->w));
  EXPECT_EQ(declared->y, static_cast<float>(surface->h));
  SDL_FreeSurface(surface);
}

// The folder is read when tests are registered, so a new sprite gets all the checks above without
// a code change.
INSTANTIATE_TEST_SUITE_P(Shipped, AssetsSprite, testing::ValuesIn(FilesIn(kContent / "sprites", ".svg")),
                         NameOf);

TEST(Assets, SpriteNamesAreLowerSnakeCaseAndTheCoreSetIsThere) {
  std::vector<fs::path> files = FilesIn(kContent / "sprites", ".svg");
  // Accepts skin_1_cat; rejects capitals, doubled underscores and an underscore at either end.
  std::regex snake("[a-z0-9]+(_[a-z0-9]+)*");
  std::set<std::string> names;
  for (const auto& f : files) {
    EXPECT_TRUE(std::regex_match(f.stem().string(), snake)) << f.filename();
    names.insert(f.stem().string());
  }
  for (const char* needed : {"player_single",
                             "player_coop1",
                             "player_coop2",
                             "skin_1_cat",
                             "skin_5_alien",
                             "shield",
                             "sign_tap_base",
                             "sign_tap_arrow",
                             "sign_sticky_base",
                             "sign_swipe_arrow_right",
                             "spintop_reverse",
                             "teleporter",
                             "orb",
                             "key_p1",
                             "key_p2",
                             "jelly_fast",
                             "barrier",
                             "finish_line",
                             "pixel",
                             "logo",
                             "flag_en",
                             "flag_it"})
    EXPECT_TRUE(names.count(needed)) << needed;
}

class AssetsAudio : public testing::Test {
 protected:
  // Runs once for the whole suite. The mixer needs SDL's audio first, and chunks can be loaded
  // only once the device is open, as they are converted to its format.
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_OGG);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

struct Wav {
  SDL_AudioSpec audio{};
  std::vector<int16_t> samples;
};

// SDL_LoadWAV keeps the file's own rate, channels and format in wav.audio. On failure it returns
// false and leaves the samples as they were.
bool LoadWav(const fs::path& file, Wav& wav) {
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &wav.audio, &buffer, &length)) return false;
  const auto* s = reinterpret_cast<const int16_t*>(buffer);
  // The length is in bytes, two to a sample: 88200 bytes make 44100 samples. They are copied
  // because the buffer is freed next.
  wav.samples.assign(s, s + length / 2);
  SDL_FreeWAV(buffer);
  return true;
}

double PeakDb(const std::vector<int16_t>& samples) {
  // Starting at 1 keeps the logarithm finite: silence or an empty list gives about -90.3 dB. The
  // loudest value, -32768, gives 0 dB.
  int peak = 1;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return 20.0 * std::log10(peak / 32768.0);
}

TEST_F(AssetsAudio, EverySoundIsShortCleanMonoAndLoads) {
  std::vector<fs::path> files = FilesIn(kContent / "sounds", ".wav");
  // Without a minimum count, a missing or empty folder would skip the loop and pass.
  ASSERT_GE(files.size(), 20u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    EXPECT_GT(chunk->alen, 0u);
    Mix_FreeChunk(chunk);
    // The file is loaded a second time because the mixer's chunk has already been converted and no
    // longer shows the file's own format.
    Wav wav;
    ASSERT_TRUE(LoadWav(file, wav)) << SDL_GetError();
    EXPECT_EQ(wav.audio.freq, 44100);
    EXPECT_EQ(wav.audio.channels, 1);
    EXPECT_EQ(wav.audio.format, AUDIO_S16LSB);
    // This holds for mono at 44100 Hz, as checked above: 22050 samples are 0.5 s.
    double seconds = wav.samples.size() / 44100.0;
    EXPECT_GT(seconds, 0.0);
    EXPECT_LT(seconds, 2.5);
    double peak = PeakDb(wav.samples);
    // Together the two limits put the loudest sample between about 16423 and 26028 of 32768.
    EXPECT_LT(peak, -2.0) << "too close to clipping";
    EXPECT_GT(peak, -6.0) << "too quiet next to the others";
  }
}

// The bubble sound loops while the character swims: its ends must meet without a click.
TEST_F(AssetsAudio, BubbleLoopEndsMeetQuietly) {
  Wav wav;
  ASSERT_TRUE(LoadWav(kContent / "sounds" / "bubble.wav", wav)) << SDL_GetError();
  ASSERT_GT(wav.samples.size(), 2u);
  // One percent of 32768 is 327.68, hence the limit of 328.
  int jump = std::abs(wav.samples.back() - wav.samples.front());
  EXPECT_LT(jump, 328) << "a step of more than 1% of full scale at the loop point";
}

TEST_F(AssetsAudio, MusicLoopsLoadWithTheirLengthAndSize) {
  for (const char* name : {"menu.ogg", "level.ogg"}) {
    SCOPED_TRACE(name);
    fs::path file = kContent / "music" / name;
    ASSERT_TRUE(fs::exists(file));
    EXPECT_LT(fs::file_size(file), 2u * 1024 * 1024);
    Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    // The mixer reports a negative duration when it can't tell the length, which fails the lower
    // limit.
    double seconds = Mix_MusicDuration(music);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    Mix_FreeMusic(music);
  }
}

// Every text of the five languages must show in the font the build copies.
TEST(Assets, GameFontHasEveryLetterOfTheFiveLanguages) {
  fs::path font = fs::path(TAPWAY_CONTENT_DIR) / "fonts" / "GameFont.ttf";
  ASSERT_TRUE(fs::exists(font)) << font;
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  TTF_Font* f = TTF_OpenFont(font.string().c_str(), 24);
  ASSERT_NE(f, nullptr) << TTF_GetError();
  // A 32-bit string holds one code point per element, so each accented letter is looked up as a
  // single glyph.
  std::u32string letters = U"AZaz09äöüÄÖÜßéèêëàâçñÑ¿¡ìíòóùúûîïôœÉÈÀÇ€…«»„“”‘’–!?";
  for (char32_t c : letters)
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << "U+" << std::hex << static_cast<int>(c);
  TTF_CloseFont(f);
  TTF_Quit();
}

}  // namespace

namespace {

// Every quoted word of the content files and the game's code: the names that
// can reach a sprite, sound or track.
std::set<std::string> QuotedNamesInContentAndCode() {
  std::set<std::string> names;
  // The whole quoted text must fit the pattern, so a word with a capital, dot or space is passed
  // over. A name put together at run time is not found unless it also stands quoted in full.
  std::regex quoted("\"([a-z0-9_/]+)\"");
  auto scan = [&](const fs::path& root, std::initializer_list<const char*> extensions) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      std::string ext = entry.path().extension().string();
      if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
      std::string text = ReadText(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
        names.insert((*it)[1]);
    }
  };
  scan(kContent, {".json"});
  // Only src is scanned, so the names listed in these tests do not count as a use.
  scan(fs::path(TAPWAY_SOURCE_DIR) / "src", {".cpp", ".h"});
  return names;
}
}  // namespace

TEST(Assets, EveryShippedPictureSoundAndTrackIsUsedSomewhere) {
  std::set<std::string> names = QuotedNamesInContentAndCode();
  struct Folder {
    const char* folder;
    const char* extension;
    // Put before the file's stem when looking it up: menu.ogg needs a quoted "music/menu", and
    // "menu" alone is not enough.
    const char* prefix;
  } folders[] = {{"sprites", ".svg", ""}, {"sounds", ".wav", ""}, {"music", ".ogg", "music/"}};
  for (const Folder& f : folders)
    for (const fs::path& file : FilesIn(kContent / f.folder, f.extension))
      EXPECT_TRUE(names.count(f.prefix + file.stem().string()))
          << file.filename() << " is not named by any content file or code";
}
