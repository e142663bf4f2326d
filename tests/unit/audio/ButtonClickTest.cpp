/*
 * Checks the button click's volume as a plain calculation, then the click itself in running
 * scenes, with and without the settings object that carries its source.
 */
#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "audio/ButtonClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "state/GameSettings.h"

TEST(ButtonClick, VolumeIsHalfTheSoundSetting) {
  // The setting is a percentage that is then halved: 30 gives 0.3 * 0.5 = 0.15. Switched off, it
  // gives 0 whatever the value.
  const struct {
    float sfxValue;
    bool on;
    float volume;
  } cases[] = {{100.0f, true, 0.5f}, {30.0f, true, 0.15f}, {50.0f, true, 0.25f}, {100.0f, false, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ButtonClick::Volume(c.sfxValue, c.on), c.volume) << c.sfxValue << (c.on ? " on" : " off");
}

using ButtonClickScene = SceneTest;

TEST_F(ButtonClickScene, ClickOnSettingsPlaysAtTheCurrentSoundVolume) {
  Bootstrap("MainMenu");
  Load("MainMenu");
  RunFrames(1);
  auto* click = Find("GameSettings")->GetComponent<ButtonClick>();
  ASSERT_NE(click, nullptr);
  ASSERT_NE(click->sourceButton, nullptr);
  // Changed after the last frame, so the expected 0.15 shows that the click call itself applies
  // the setting.
  GameSettings::sfxValue = 30.0f;
  ButtonClick::PlayOnSettings();
  EXPECT_TRUE(click->sourceButton->IsPlaying());
  EXPECT_FLOAT_EQ(click->sourceButton->volume, 0.15f);
  EXPECT_FALSE(click->sourceButton->loop);
  EXPECT_EQ(click->sourceButton->PlayCount(), 1);
}

TEST_F(ButtonClickScene, WithoutTheSettingsObjectButtonsStaySilent) {
  Load("Demo");  // no bootstrap: no "GameSettings"
  RunFrames(1);
  ButtonClick::PlayOnSettings();
  EXPECT_TRUE(AudioSystem::PlayingSources().empty());
}
