/*
 * Checks the music volumes first as plain functions, then on the live music object in running
 * scenes. The scene tests load a scene and run a frame before touching the two sources, because
 * these are attached in the first frame. Play sets a volume of its own, which the next frame
 * replaces with the settled one, so the tests look both before and after that frame.
 */
#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "audio/MusicPlay.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "state/GameSettings.h"

namespace {
struct VolumeCase {
  float musicValue;
  bool musicOn;
  float menu;
  float level;
};
}  // namespace

TEST(MusicPlay, SettledVolumesUseMenuEightTenthsAndLevelSevenTenths) {
  // The setting is a percentage scaled by 0.8 for the menu and 0.7 for a level: 50 gives 0.4 and
  // 0.35.
  const VolumeCase cases[] = {{50.0f, true, 0.4f, 0.35f},
                              {100.0f, true, 0.8f, 0.7f},
                              {0.0f, true, 0.0f, 0.0f},
                              {100.0f, false, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "musicValue " << c.musicValue << (c.musicOn ? " on" : " off"));
    EXPECT_FLOAT_EQ(MusicPlay::MenuVolume(c.musicValue, c.musicOn), c.menu);
    EXPECT_FLOAT_EQ(MusicPlay::LevelVolume(c.musicValue, c.musicOn, 100.0f), c.level);
  }
  // The third argument is a fade percentage that multiplies in: 0.5 * 0.7 * 0.5 = 0.175.
  EXPECT_FLOAT_EQ(MusicPlay::LevelVolume(50.0f, true, 50.0f), 0.175f);  // half faded in
}

TEST(MusicPlay, OnlyMainMenuAndCreditsAreMenuContext) {
  EXPECT_TRUE(MusicPlay::IsMenuContext("MainMenu"));
  EXPECT_TRUE(MusicPlay::IsMenuContext("Credits"));
  // The lower case mainmenu is here to show that the match is case-sensitive.
  for (const char* level : {"Level001", "LevelCoop001", "AGB", "Startscreen", "Demo", "mainmenu"})
    EXPECT_FALSE(MusicPlay::IsMenuContext(level)) << level;
}

// The run as `--scene MainMenu` starts it: a fresh store sets musicValue 50.
class MusicPlayScene : public SceneTest {
 protected:
  MusicPlay& Music() { return *MusicPlay::Instance; }
  // Looks through the persistent scene as well as the active one, since a duplicate could sit in
  // either. Destroyed objects that are still listed are not counted.
  int MusicObjects() {
    int n = 0;
    SceneManager& scenes = SceneManager::Instance();
    for (Scene* s : {&scenes.Persistent(), &scenes.Active()})
      for (auto& o : s->Objects())
        if (!o->IsDestroyed() && o->GetComponent<MusicPlay>()) ++n;
    return n;
  }
};

TEST_F(MusicPlayScene, MenuTrackStartsAtPlayVolumeThenSettlesAtFourTenths) {
  Bootstrap("MainMenu");
  Load("MainMenu");
  ASSERT_EQ(GameSettings::musicValue, 50.0f);
  RunFrames(1);  // first frame: the sources are attached, the list plays the menu track
  ASSERT_NE(MusicPlay::Instance, nullptr);
  ASSERT_TRUE(Music().menuSource->IsPlaying());
  EXPECT_FLOAT_EQ(Music().menuSource->volume, 0.4f);
  EXPECT_FALSE(Music().ingameSource->IsPlaying());

  Music().Play();  // Play's own factor holds until the next step
  EXPECT_FLOAT_EQ(Music().menuSource->volume, 0.35f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Music().menuSource->volume, 0.4f);
}

TEST_F(MusicPlayScene, LevelTrackStartsAtPlayVolumeThenSettlesAtThirtyFiveHundredths) {
  Bootstrap("Demo");
  Load("Demo");
  RunFrames(1);
  // At setting 50, Play gives the level track 0.5 * 0.8 = 0.4, and the following frame brings it
  // down to 0.5 * 0.7 = 0.35. The menu track goes the other way, from 0.35 up to 0.4.
  Music().Play();
  EXPECT_FLOAT_EQ(Music().ingameSource->volume, 0.4f);
  EXPECT_TRUE(Music().ingameSource->IsPlaying());
  RunFrames(1);
  EXPECT_FLOAT_EQ(Music().ingameSource->volume, 0.35f);
  EXPECT_FLOAT_EQ(Music().fadeValue, 100.0f);

  GameSettings::music = false;  // the switch silences it on the next frame, still playing
  RunFrames(1);
  EXPECT_FLOAT_EQ(Music().ingameSource->volume, 0.0f);
  EXPECT_TRUE(Music().ingameSource->IsPlaying());
}

TEST_F(MusicPlayScene, StopOutsideTheMainMenuStopsTheLevelTrackEvenWhileTheMenuTrackPlays) {
  Bootstrap("Demo");
  Load("Demo");
  RunFrames(1);
  // Both tracks are started by hand, so the test can tell which of them Stop acts on.
  Music().menuSource->Play();
  Music().ingameSource->Play();
  Music().Stop();
  EXPECT_TRUE(Music().menuSource->IsPlaying());
  EXPECT_FALSE(Music().ingameSource->IsPlaying());
}

TEST_F(MusicPlayScene, OneMusicObjectForTheWholeRun) {
  Load("Startscreen");  // brings GameSettings and GameAudio itself
  RunSeconds(3.3f);
  ASSERT_EQ(SceneManager::Instance().ActiveName(), "AGB");
  // Kept to show later that the same object survives, not merely that one object exists.
  MusicPlay* first = MusicPlay::Instance;
  EXPECT_EQ(MusicObjects(), 1);
  // Entering the start screen again, and a bootstrap on top, bring no second track.
  Load("Startscreen");
  ::Bootstrap::Prepare("MainMenu");
  Load("MainMenu");
  RunFrames(2);
  EXPECT_EQ(MusicObjects(), 1);
  EXPECT_EQ(MusicPlay::Instance, first);
  EXPECT_EQ(static_cast<int>(AudioSystem::PlayingSources().size()), 1);  // the menu track alone
}
