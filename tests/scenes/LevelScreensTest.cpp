#include <gtest/gtest.h>

#include <cstdlib>

#include "SceneTestSupport.h"
#include "interface/GameInterface.h"
#include "level/LevelOutcome.h"
#include "platform/ui/Button.h"
#include "player/Player.h"

// Off-screen pictures of the level's own screens on a plain and a tall phone,
// in English and German: the pause overlay with the frame-rate hint, the
// shield offer, "Level Clear!" and the puff of a loss. TAPWAY_SHOT_DIR keeps
// them for a look, else they go to a temporary folder.
class LevelScreens : public SceneTest, public ::testing::WithParamInterface<int> {
 protected:
  LevelScreens() {
    drawing = true;
    screenHeight = GetParam();
  }
  GameInterface& Start(Language lang) {
    Bootstrap("InterfaceLevel");
    GameSettings::coopMode = false;
    GameSettings::isEndless = false;
    GameSettings::coins = 620;
    GameSettings::language = lang;
    GameSettings::ChangeLanguage(lang);
    Load("InterfaceLevel");
    RunFrames(1);
    return *Find("GameInterface")->GetComponent<GameInterface>();
  }
};

TEST_P(LevelScreens, OverlaysFinishAndLossDraw) {
  for (Language lang : {Language::English, Language::German}) {
    const std::string tag =
        std::string(lang == Language::English ? "en" : "de") + "-1080x" + std::to_string(GetParam());
    GameInterface& gi = Start(lang);
    RunSeconds(3.0f);  // the banner has gone
    gi.menuButton->Click();
    RunFrames(1);
    gi.framerateButton->Click();
    RunFrames(1);
    Shot("level-pause-hint-" + tag);
    gi.continueButton->Click();
    RunFrames(1);
    gi.shieldButton->Click();
    RunFrames(1);
    Shot("level-shield-" + tag);
    gi.buttonsUpgrade[2]->Click();  // back
    RunFrames(1);
    LevelOutcome::ShowFinish();
    RunFrames(1);
    Shot("level-clear-" + tag);
    Start(lang);
    RunSeconds(1.0f);
    Find("Player")->GetComponent<Player>()->Lose();
    RunFrames(8);
    Shot("level-loss-" + tag);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, LevelScreens, ::testing::Values(1920, 2340));
