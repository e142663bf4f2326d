/*
 * Plays the credits scene with simulated taps and time. A first tap shows a skip hint for three
 * seconds, a second tap during the hint leaves for the main menu, and credits left to run go there
 * two seconds after the blocks stop. The time limits are tested by checking just before and just
 * after them.
 */
#include "LevelSelectSupport.h"
#include "menus/Credits.h"

class CreditsScene : public LevelSelectScene {
 protected:
  Credits& Open() {
    Bootstrap("Credits");
    Load("Credits");
    RunFrames(1);
    return *Find("UI")->GetComponent<Credits>();
  }
  // A frame runs between press and release, so the press has taken effect when this returns and a
  // test can check the hint at once.
  void Tap() {
    InputEvent down = InputEvent::Make(InputEventKind::Down);
    down.position = {540.0f, 960.0f};
    Input::Feed(down);
    RunFrames(1);
    InputEvent up = InputEvent::Make(InputEventKind::Up);
    up.position = down.position;
    Input::Feed(up);
  }
  bool SkipShown() { return FindPath("UI/Skip")->ActiveInHierarchy(); }
  std::string Active() { return SceneManager::Instance().ActiveName(); }
};

TEST_F(CreditsScene, OneTapShowsTheSkipHintForThreeSeconds) {
  Open();
  Tap();
  EXPECT_TRUE(SkipShown());
  EXPECT_FALSE(FindPath("UI/Skip/Label")->GetComponent<Text>()->text.empty());
  RunSeconds(2.9f);
  EXPECT_TRUE(SkipShown());
  RunSeconds(0.2f);
  EXPECT_FALSE(SkipShown());
  EXPECT_EQ(Active(), "Credits") << "the credits go on";
}

TEST_F(CreditsScene, SecondTapWithinTheHintLeavesOnlyThen) {
  const struct {
    float gap;
    bool leaves;
  } cases[] = {{2.9f, true}, {3.1f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    Open();
    Tap();
    // The second tap's press is handled in one more frame, so that frame is taken off the wait to
    // keep the presses `gap` seconds apart.
    RunSeconds(c.gap - 1.0f / 60.0f);
    Tap();
    RunFrames(2);
    EXPECT_EQ(Active(), c.leaves ? "MainMenu" : "Credits");
    if (!c.leaves) {
      EXPECT_TRUE(SkipShown()) << "the later tap shows the hint again";
    }
  }
}

TEST_F(CreditsScene, PlayedToTheEndTheMenuFollowsTwoSecondsLater) {
  Credits& credits = Open();
  UIRect& names = *credits.text1->GetComponent<UIRect>();
  int frames = 0;
  // The cap of 3600 frames ends the loop if the blocks never arrive; the assertion after it then
  // reports the failure.
  while (!credits.startFinish && frames < 60 * 60) {
    RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(credits.startFinish) << "the blocks reach their end";
  float stoppedAt = names.anchoredPosition.y;
  EXPECT_GE(stoppedAt, credits.maxPos);
  // Movement goes in frame steps, so the blocks may pass maxPos a little; at a speed of 60 the
  // excess must stay below 2.
  EXPECT_LT(stoppedAt, credits.maxPos + credits.speed / 30.0f);
  RunSeconds(1.9f);
  EXPECT_EQ(Active(), "Credits");
  EXPECT_EQ(names.anchoredPosition.y, stoppedAt) << "the blocks stay where they stopped";
  RunSeconds(0.2f);
  EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(CreditsScene, NamesTheFontAndTheLibraries) {
  Credits& credits = Open();
  const std::string& names = credits.text1->text;
  for (const char* name : {"Comfortaa Bold", "SIL Open Font License 1.1", "SDL2_image", "SDL2_ttf",
                           "SDL2_mixer", "Box2D", "pugixml", "nlohmann-json", "SQLite", "libsodium", "CMake"})
    EXPECT_NE(names.find(name), std::string::npos) << name;
}
