/*
 * Checks how clip names turn into files below a temporary content folder and what loading them
 * gives. Each test writes its files before it starts the audio system in silent mode. The fixture
 * shuts the system down and removes the folder afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AudioTestFiles.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace {

class AudioClipTest : public audio_files::ContentFolderTest {};

TEST_F(AudioClipTest, ClipNamesResolveInTheirFolders) {
  // The length comes from the headers alone: 132300 samples at 44100 a second make 3 s, though the
  // file holds no sound.
  audio_files::WriteOggHeaders(content / "music" / "level.ogg", 44100, 44100 * 3);
  audio_files::WriteWav(content / "sounds" / "both.ogg", 8000, 10);
  audio_files::WriteWav(content / "sounds" / "both.wav", 8000, 8000);
  AudioSystem::Init(true);
  EXPECT_EQ(AudioClip::PathFor("tick"), content / "sounds" / "tick.wav");
  EXPECT_EQ(AudioClip::PathFor("music/level"), content / "music" / "level.ogg");
  EXPECT_EQ(AudioClip::PathFor("both"), content / "sounds" / "both.wav");  // effects prefer .wav
  EXPECT_TRUE(AudioClip::PathFor("menu").empty());  // music lives under its prefix only
  ASSERT_NE(AudioClip::Load("music/level"), nullptr);
  EXPECT_FLOAT_EQ(AudioClip::Load("music/level")->Length(), 3.0f);
}

TEST_F(AudioClipTest, UnreadableFileIsReported) {
  std::ofstream(content / "sounds" / "broken.wav") << "not a sound";
  AudioSystem::Init(true);
  EXPECT_EQ(AudioClip::Load("broken"), nullptr);
  EXPECT_TRUE(Log::Contains("broken.wav cannot be read"));
}

}  // namespace
