// Music read from its file while it plays must sound as the whole decoded file does.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "OggVorbisFile.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/backend/MusicStream.h"

namespace {

class MusicStreamTest : public audio_files::ContentFolderTest {};

constexpr long kFrames = 30000;    // a little over two thirds of a second at 44.1 kHz
constexpr size_t kFrameBytes = 4;  // 16-bit stereo, the mixer's format

// The stream in pieces of uneven sizes against SDL_mixer's own decoding of the whole file:
// the same bytes, then the beginning again when looping, or silence when not.
TEST_F(MusicStreamTest, PiecesMatchTheWholeFileThenStartOverOrFallSilent) {
  ASSERT_TRUE(AudioSystem::Init(false));
  const auto file = content / "music" / "tone.ogg";
  ASSERT_TRUE(audio_files::WriteOggVorbis(file, 44100, 2, kFrames));
  Mix_Chunk* whole = Mix_LoadWAV(file.c_str());
  ASSERT_NE(whole, nullptr) << Mix_GetError();
  const std::vector<Uint8> decoded(whole->abuf, whole->abuf + whole->alen);
  Mix_FreeChunk(whole);
  ASSERT_EQ(decoded.size(), kFrames * kFrameBytes);

  const size_t beyond = 9000 * kFrameBytes;  // past the end, by more than one piece
  for (bool loop : {true, false}) {
    std::string error;
    auto stream = MusicStream::Open(file, loop, error);
    ASSERT_NE(stream, nullptr) << error;
    std::vector<Uint8> heard;
    const int pieces[] = {4, 4096, 4000, 68};
    for (int i = 0; heard.size() < decoded.size() + beyond; ++i) {
      std::vector<Uint8> piece(static_cast<size_t>(pieces[i % 4]), 0xab);
      stream->Read(piece.data(), static_cast<int>(piece.size()));
      heard.insert(heard.end(), piece.begin(), piece.end());
    }
    const auto after = heard.begin() + static_cast<std::ptrdiff_t>(decoded.size());
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), heard.begin())) << "loop " << loop;
    if (loop)
      EXPECT_TRUE(std::equal(after, after + static_cast<std::ptrdiff_t>(beyond), decoded.begin()));
    else
      EXPECT_TRUE(
          std::all_of(after, after + static_cast<std::ptrdiff_t>(beyond), [](Uint8 b) { return b == 0; }));
  }
}

TEST_F(MusicStreamTest, WhatIsNoOggVorbisIsRefusedWithTheReason) {
  ASSERT_TRUE(AudioSystem::Init(false));
  audio_files::WriteOggHeaders(content / "music" / "headers.ogg", 44100, 44100);  // no sound in it
  const struct {
    const char* name;
    bool looksLikeOgg;
  } cases[] = {{"music/menu.wav", false}, {"music/headers.ogg", true}, {"music/nowhere.ogg", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(MusicStream::IsOggVorbis(content / c.name), c.looksLikeOgg) << c.name;
    std::string error;
    EXPECT_EQ(MusicStream::Open(content / c.name, true, error), nullptr) << c.name;
    EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(MusicStreamTest, NeedsTheMixerOpen) {
  ASSERT_TRUE(audio_files::WriteOggVorbis(content / "music" / "tone.ogg", 44100, 2, kFrames));
  std::string error;
  EXPECT_EQ(MusicStream::Open(content / "music" / "tone.ogg", true, error), nullptr);
  EXPECT_EQ(error, "the mixer is not open");
}

}  // namespace
