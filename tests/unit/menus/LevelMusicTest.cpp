// Levels play their own track: the level's first character starts it, from the
// level selection and from a level started by name, and it settles at
// musicValue × 0.7 / 100.
#include "LevelSelectSupport.h"
#include "audio/MusicPlay.h"
#include "platform/audio/AudioSource.h"

namespace {
class LevelMusicScene : public LevelSelectScene {
 protected:
  static MusicPlay& Music() { return *MusicPlay::Instance; }
};

TEST_F(LevelMusicScene, LevelChosenInTheSelectionPlaysTheLevelTrackAtItsVolume) {
  OpenMenu();
  OpenSingle(1);
  ASSERT_TRUE(Music().menuSource->IsPlaying());
  GameSettings::musicValue = 50.0f;
  LevelButton& button = Data(0);
  button.level = "SignTapLevel";
  button.GetObject().GetComponent<Button>()->Click();
  EXPECT_FALSE(Music().ingameSource->IsPlaying()) << "nothing plays between the menu and the level";
  RunFrames(1);  // the load
  ASSERT_EQ(SceneManager::Instance().ActiveName(), "SignTapLevel");
  RunFrames(1);  // the character's set-up
  EXPECT_TRUE(Music().ingameSource->IsPlaying());
  EXPECT_FALSE(Music().menuSource->IsPlaying());
  RunFrames(2);
  EXPECT_FLOAT_EQ(Music().ingameSource->volume, 0.35f);
}

TEST_F(LevelMusicScene, LevelStartedByNamePlaysItsTrackAndARestartKeepsIt) {
  Bootstrap("SignTapLevel");
  GameSettings::musicValue = 80.0f;
  Load("SignTapLevel");
  RunFrames(1);
  ASSERT_NE(MusicPlay::Instance, nullptr);
  EXPECT_TRUE(Music().ingameSource->IsPlaying());
  EXPECT_FLOAT_EQ(Music().ingameSource->volume, 0.56f) << "the frame step holds 0.7";

  // A reload finds the track playing and leaves it alone.
  int starts = Music().ingameSource->PlayCount();
  Load("SignTapLevel");
  RunFrames(2);
  EXPECT_TRUE(Music().ingameSource->IsPlaying());
  EXPECT_EQ(Music().ingameSource->PlayCount(), starts) << "not started again";
  EXPECT_FLOAT_EQ(Music().ingameSource->volume, 0.56f);
}
}  // namespace
