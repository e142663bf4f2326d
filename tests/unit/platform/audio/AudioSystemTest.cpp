#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "AudioTestFiles.h"
#include "OggVorbisFile.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/backend/ClipSamples.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

// The SDL_mixer back end on SDL's dummy device.
class AudioSystemTest : public audio_files::ContentFolderTest {};

TEST_F(AudioSystemTest, DeviceBackEndDecodesAndPlays) {
  // The streamed log line is read only if Init fails, so an empty log does no harm on success.
  ASSERT_TRUE(AudioSystem::Init(false)) << Log::Lines().back();
  EXPECT_FALSE(AudioSystem::IsSilent());
  AudioClip* tick = AudioClip::Load("tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_NE(tick->Samples(), nullptr);
  EXPECT_NEAR(tick->Length(), 0.5f, 1e-6f);
  EXPECT_EQ(AudioClip::Load("tick"), tick);  // cached

  auto* music = scene.CreateObject("Music").AddComponent<AudioSource>();
  music->SetClip("music/menu");
  music->loop = true;
  music->Play();
  music->volume = 0.5f;
  music->Update();
  // 3 s is past the end of the 2 s clip, so only the loop keeps the source playing.
  Time::Advance(3.0f);
  EXPECT_TRUE(music->IsPlaying());
  music->Pause();
  EXPECT_TRUE(music->IsPaused());
  music->UnPause();
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSystemTest, MoreSoundsThanChannelsStillPlay) {
  ASSERT_TRUE(AudioSystem::Init(false));
  Object& crowd = scene.CreateObject("Crowd");
  std::vector<AudioSource*> sources;
  // SDL_mixer opens 8 channels by default, so 40 sounds at once need more than it starts with.
  for (int i = 0; i < 40; ++i) {
    auto* s = crowd.AddComponent<AudioSource>();
    s->SetClip("tick");
    s->Play();
    sources.push_back(s);
  }
  EXPECT_EQ(AudioSystem::PlayingSources().size(), 40u);
  EXPECT_FALSE(Log::Contains("Sound dropped"));
}

TEST_F(AudioSystemTest, NoDeviceMeansSilentPlayWithOneLogLine) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv may invalidate the pointer that getenv returned. It is put
  // back before the first check, so that a failed ASSERT cannot leave the bad driver name to later
  // tests.
  std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  bool heard = AudioSystem::Init(false);
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  EXPECT_FALSE(heard);
  EXPECT_TRUE(AudioSystem::IsSilent());
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("playing silently"), std::string::npos);

  auto* s = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  s->SetClip("tick");
  s->Play();
  // In silent mode a clip has a length but no samples; two steps of 0.25 s still end the 0.5 s
  // sound.
  EXPECT_EQ(AudioClip::Load("tick")->Samples(), nullptr);
  EXPECT_TRUE(s->IsPlaying());
  Time::Advance(0.25f);
  Time::Advance(0.25f);
  EXPECT_FALSE(s->IsPlaying());
}

// Music decodes on a thread of its own: the frame that plays it does not wait, the
// clock runs at once, and the sound starts on the first update after it is in.
TEST_F(AudioSystemTest, MusicDecodesOnTheSideAndStartsOnceItIsIn) {
  ASSERT_TRUE(AudioSystem::Init(false));
  auto* music = scene.CreateObject("Music").AddComponent<AudioSource>();
  music->SetClip("music/menu");
  music->loop = true;
  music->Play();
  EXPECT_TRUE(music->IsPlaying());
  // The side decoder may finish a short file before Play looks: then it plays at once.
  const bool startedAtOnce = Mix_Playing(-1) == 1;
  AudioClip* clip = AudioClip::Load("music/menu");
  ASSERT_NE(clip, nullptr);
  for (int i = 0; i < 1000 && clip->Decoding(); ++i) SDL_Delay(5);
  ASSERT_FALSE(clip->Decoding());
  ASSERT_NE(clip->Samples(), nullptr);
  if (!startedAtOnce) {
    EXPECT_EQ(Mix_Playing(-1), 0) << "nothing plays before an update sees the chunk";
    music->Update();
  }
  EXPECT_EQ(Mix_Playing(-1), 1);
  music->Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// Ogg Vorbis music plays from its file at once: nothing to wait for, and what it holds is a
// short stretch, not the whole track.
TEST_F(AudioSystemTest, OggMusicPlaysAtOnceFromItsFile) {
  ASSERT_TRUE(audio_files::WriteOggVorbis(content / "music" / "tone.ogg", 44100, 2, 88200));  // 2 s
  ASSERT_TRUE(AudioSystem::Init(false));
  AudioClip* clip = AudioClip::Load("music/tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 2.0f, 1e-3f);
  EXPECT_FALSE(clip->Decoding());
  ASSERT_NE(clip->Samples(), nullptr);
  EXPECT_TRUE(clip->Samples()->Streamed());
  EXPECT_LT(clip->Samples()->Chunk()->alen, 44100u * 4 / 2) << "held: under half a second of the two";

  Object& speaker = scene.CreateObject("Music");
  auto* looping = speaker.AddComponent<AudioSource>();
  looping->SetClip("music/tone");
  looping->loop = true;
  auto* once = speaker.AddComponent<AudioSource>();
  once->SetClip("music/tone");
  // SDL_mixer marks a channel paused with the tick count, which stays 0 through SDL's first
  // millisecond: a pause that early would not show.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  looping->Play();
  EXPECT_EQ(Mix_Playing(-1), 1) << "no update needed before it sounds";
  once->Play();
  EXPECT_EQ(Mix_Playing(-1), 2) << "each plays from its own place in the file";
  looping->Pause();
  EXPECT_EQ(Mix_Paused(-1), 1);
  looping->UnPause();
  EXPECT_EQ(Mix_Paused(-1), 0);
  looping->Stop();
  once->Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// Closing the mixer under a playing track frees its stream too (the sanitizer's leak check).
TEST_F(AudioSystemTest, ShutdownWhileMusicStreamsLeavesNothingBehind) {
  ASSERT_TRUE(audio_files::WriteOggVorbis(content / "music" / "tone.ogg", 44100, 2, 44100));
  ASSERT_TRUE(AudioSystem::Init(false));
  auto* music = scene.CreateObject("Music").AddComponent<AudioSource>();
  music->SetClip("music/tone");
  music->loop = true;
  music->Play();
  ASSERT_EQ(Mix_Playing(-1), 1);
  AudioSystem::Shutdown();
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST_F(AudioSystemTest, BrokenOggMusicIsDroppedNamingItsFile) {
  audio_files::WriteOggHeaders(content / "music" / "broken.ogg", 44100, 88200);  // a length, no sound
  ASSERT_TRUE(AudioSystem::Init(false));
  auto* music = scene.CreateObject("Music").AddComponent<AudioSource>();
  music->SetClip("music/broken");
  music->Play();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(Log::Contains("broken.ogg")) << (Log::Lines().empty() ? "" : Log::Lines().back());
}

// The program's last stop: nothing plays on, the device stays open for the process's end.
TEST_F(AudioSystemTest, SilencingForExitStopsEverySoundAndKeepsTheDevice) {
  ASSERT_TRUE(AudioSystem::Init(false));
  auto* tick = scene.CreateObject("Tick").AddComponent<AudioSource>();
  tick->SetClip("tick");
  tick->loop = true;
  tick->Play();
  tick->Update();
  ASSERT_EQ(Mix_Playing(-1), 1);
  AudioSystem::SilenceForExit();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  AudioSystem::Shutdown();  // a later stop still closes it
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// A clip dropped while it still decodes stops the decoding and frees what it had.
TEST_F(AudioSystemTest, ShutdownWhileMusicDecodesLeavesNothingBehind) {
  // 20 s of sound make it likely that decoding is still under way when Shutdown comes. The fixture
  // calls Shutdown again afterwards, so it has to bear a second call.
  audio_files::WriteWav(content / "music" / "long.wav", 22050, 22050 * 20);
  ASSERT_TRUE(AudioSystem::Init(false));
  AudioClip* clip = AudioClip::Load("music/long");
  ASSERT_NE(clip, nullptr);
  AudioSystem::Shutdown();
  EXPECT_FALSE(Log::Contains("cannot be decoded"));
}

}  // namespace
