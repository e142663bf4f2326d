#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "AudioTestFiles.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

// The SDL_mixer back end on SDL's dummy device.
class AudioSystemTest : public audio_files::ContentFolderTest {};

TEST_F(AudioSystemTest, DeviceBackEndDecodesAndPlays) {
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
  AudioClip* clip = AudioClip::Load("music/menu");
  ASSERT_NE(clip, nullptr);
  for (int i = 0; i < 1000 && clip->Decoding(); ++i) SDL_Delay(5);
  ASSERT_FALSE(clip->Decoding());
  ASSERT_NE(clip->Samples(), nullptr);
  EXPECT_EQ(Mix_Playing(-1), 0) << "nothing plays before an update sees the chunk";
  music->Update();
  EXPECT_EQ(Mix_Playing(-1), 1);
  music->Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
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
  audio_files::WriteWav(content / "music" / "long.wav", 22050, 22050 * 20);
  ASSERT_TRUE(AudioSystem::Init(false));
  AudioClip* clip = AudioClip::Load("music/long");
  ASSERT_NE(clip, nullptr);
  AudioSystem::Shutdown();
  EXPECT_FALSE(Log::Contains("cannot be decoded"));
}

}  // namespace
