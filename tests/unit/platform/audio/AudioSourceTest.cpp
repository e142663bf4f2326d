/*
 * Drives audio sources through play, pause, loop, restart and app background changes without any
 * sound device. The fixture starts the audio system in silent mode and adds clips of known length,
 * 0.5 s and 2 s. Tests move the shared clock by hand and compare a source's state with the time
 * passed. Clock, log and audio system are global, so each test resets them before it starts and
 * shuts the audio down at its end.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/backend/SdlAudio.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

// Sources in the silent back end, on clips of known length.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Log::Clear();
    AudioSystem::Init(true);
    AudioClip::AddSilent("beep", 0.5f);
    AudioClip::AddSilent("music/theme", 2.0f);
  }
  void TearDown() override {
    // Ends a pause of all sounds that a test may have left on, before the system goes down.
    if (AudioSystem::IsPausedAll()) AudioSystem::ResumeAll();
    AudioSystem::Shutdown();
  }

  // Every source goes on the same object, so one test can hold several and destroying that object
  // ends them all. playOnAwake is switched off so that a source plays only when the test asks for
  // it.
  AudioSource& Source(const char* clip, bool loop = false) {
    auto* s = object.AddComponent<AudioSource>();
    s->SetClip(clip);
    s->loop = loop;
    s->playOnAwake = false;
    return *s;
  }
  // The steps used here, 0.125 and 0.25, are exact in binary, so their sums hit a clip's end
  // without rounding error.
  static void Advance(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) Time::Advance(seconds);
  }

  Scene scene{"Test"};
  Object& object = scene.CreateObject("Speaker");
};

TEST_F(AudioSourceTest, OneShotPlaysForItsClipLength) {
  AudioSource& s = Source("beep");
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  Advance(0.125f, 3);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_FLOAT_EQ(s.PlaybackTime(), 0.375f);
  // The fourth step brings 0.375 s to exactly 0.5 s, and a clip that has reached its length counts
  // as ended.
  Advance(0.125f);
  EXPECT_FALSE(s.IsPlaying());
  s.Update();
  EXPECT_TRUE(AudioSystem::PlayingSources().empty());
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhileTheGameIsPaused) {
  AudioSource& s = Source("beep");
  s.Play();
  // A time scale of 0 stops game time, yet two steps of 0.25 s still finish the 0.5 s clip.
  Time::timeScale = 0.0f;
  Advance(0.25f, 2);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  AudioSource& s = Source("music/theme", true);
  s.Play();
  Advance(0.25f, 21);  // 5.25 s: two and a half passes
  EXPECT_TRUE(s.IsPlaying());
  // The place wraps at the clip's length: 5.25 s less two full passes of 2 s leaves 1.25 s.
  EXPECT_FLOAT_EQ(s.PlaybackTime(), 1.25f);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_FLOAT_EQ(s.PlaybackTime(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
  AudioSource& s = Source("beep");
  s.UnPause();  // nothing to go on with
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  Advance(0.25f);
  s.Pause();
  // Eight steps are 2 s, four times the clip's length, so a clock that ran on through the pause
  // would show here.
  Advance(0.25f, 8);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(s.IsPaused());
  EXPECT_FLOAT_EQ(s.PlaybackTime(), 0.25f);
  s.UnPause();
  EXPECT_TRUE(s.IsPlaying());
  Advance(0.125f);
  EXPECT_TRUE(s.IsPlaying());
  Advance(0.125f);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  AudioSource& s = Source("beep");
  s.Play();
  Advance(0.375f);
  s.Play();
  EXPECT_FLOAT_EQ(s.PlaybackTime(), 0.0f);
  // 0.375 s before and after the restart would make 0.75 s, past the end; only the second stretch
  // counts.
  Advance(0.375f);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.PlayCount(), 2);
}

TEST_F(AudioSourceTest, PlayingSourcesShowWhatPlaysAndHowLoud) {
  AudioSource& music = Source("music/theme", true);
  AudioSource& click = Source("beep");
  AudioSource& idle = Source("beep");
  music.volume = 0.35f;
  click.volume = 0.0f;  // muted still plays, as the sound switch expects
  music.Play();
  click.Play();
  auto playing = AudioSystem::PlayingSources();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_EQ(playing[0], &music);
  EXPECT_FLOAT_EQ(playing[0]->volume, 0.35f);
  EXPECT_EQ(playing[1], &click);
  EXPECT_FALSE(idle.IsPlaying());
  // Both playing sources sit on this object. Destroy is completed by FlushDestroyed, after which
  // the references and the pointers in the list above must not be used.
  scene.Destroy(object);
  scene.FlushDestroyed();
  EXPECT_TRUE(AudioSystem::PlayingSources().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnTheFirstFrameOnce) {
  AudioSource& onAwake = Source("beep");
  onAwake.playOnAwake = true;
  AudioSource& quiet = Source("beep");
  AudioSource& early = Source("beep");
  early.playOnAwake = true;
  early.Play();
  Advance(0.25f);
  // No scene frames run in this test, so Start is called by hand in place of the first frame.
  onAwake.Start();
  quiet.Start();
  early.Start();
  EXPECT_TRUE(onAwake.IsPlaying());
  EXPECT_FALSE(quiet.IsPlaying());
  EXPECT_EQ(early.PlayCount(), 1);  // not restarted by its first frame
  EXPECT_FLOAT_EQ(early.PlaybackTime(), 0.25f);
}

TEST_F(AudioSourceTest, BackgroundFreezesEverySound) {
  AudioSource& s = Source("beep");
  s.Play();
  Advance(0.25f);
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  SdlAudio::HandleEvent(e);
  Advance(0.25f, 40);
  // Forty steps are 10 s, yet the source still counts as playing and keeps its place. That differs
  // from Pause, after which IsPlaying is false.
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_FLOAT_EQ(s.PlaybackTime(), 0.25f);
  e.type = SDL_APP_DIDENTERFOREGROUND;
  SdlAudio::HandleEvent(e);
  Advance(0.125f);
  EXPECT_TRUE(s.IsPlaying());
  Advance(0.125f);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, MissingClipPlaysNothingAndIsReportedOnce) {
  AudioSource& s = Source("no_such_sound");
  s.Play();
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.PlayCount(), 0);
  int reports = 0;
  // The comparison adds 1 for a line that names the clip and 0 otherwise.
  for (const auto& line : Log::Lines()) reports += line.find("no_such_sound") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

}  // namespace
