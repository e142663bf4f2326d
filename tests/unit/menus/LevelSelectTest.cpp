/*
 * Opens the level list through the menu scene at a chosen progress and reads back its buttons,
 * counter, scrolling and frame-rate window. The progress number decides the page, the open buttons
 * and the place where the list is held. Slot i of page p stands for level 100 * (p - 1) + i + 1,
 * and most checks lean on that sum. Hold and read-out end with time, so the tests run frames or
 * seconds between an action and its check. The last fixture draws the panels and judges them by
 * the colour of single pixels.
 */
#include "../../scenes/PictureSupport.h"
#include "LevelSelectSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/PreferenceStore.h"
#include "state/SaveKeys.h"

// What counts is level - 1, the levels already behind the player. Level 2 of 40 gives 1 / 40 =
// 2.5%, which goes to the even 2, and level 4 gives 7.5%, which goes to the even 8. The result is
// not capped: level 600 of 510 gives 599 / 510 = 117.45%, hence 117.
TEST(LevelSelect, ProgressPercentRoundsHalvesToEven) {
  const struct {
    int level, levels, percent;
  } cases[] = {{1, 510, 0}, {2, 40, 2},      {4, 40, 8},     {41, 40, 100},  {3, 40, 5},
               {6, 40, 12}, {511, 510, 100}, {256, 510, 50}, {600, 510, 117}};
  for (const auto& c : cases)
    EXPECT_EQ(LevelSelect::ProgressPercent(c.level, c.levels), c.percent) << c.level << "/" << c.levels;
}

// Levels and pages both count from 1, so the expected page is (level - 1) / 100 + 1 in whole
// numbers: 100 gives 0 + 1 and 101 gives 1 + 1. The cases sit on both sides of a page edge, where
// a missing - 1 would show.
TEST(LevelSelect, PageOfFollowsTheHundreds) {
  const int cases[][2] = {{1, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {500, 5}, {501, 6}, {600, 6}};
  for (const auto& c : cases) EXPECT_EQ(LevelSelect::PageOf(c[0]), c[1]) << c[0];
}

class LevelSelectPanel : public LevelSelectScene {};

TEST_F(LevelSelectPanel, FirstLevelOnlyIsOpenAndTheListIsHeldAtTheTop) {
  OpenMenu();
  LevelSelect& panel = OpenSingle(1);
  EXPECT_EQ(panel.curCounter->text, "0%");
  EXPECT_EQ(panel.text->text, "Single-Player");
  EXPECT_EQ(Label(0), "Level 1");
  EXPECT_TRUE(Clickable(0));
  EXPECT_EQ(Data(0).level, "Level001");
  for (int i = 1; i < LevelSelect::pageSize; ++i) {
    EXPECT_FALSE(Clickable(i)) << i;
    EXPECT_EQ(Label(i), "Locked!") << i;
  }
  EXPECT_EQ(Scrolled(panel), 0.0f);

  // A finger cannot move the list while it is held, and can once the hold ends.
  panel.scrollRect->Drag({0.0f, 600.0f});
  RunFrames(1);
  EXPECT_EQ(Scrolled(panel), 0.0f);
  // Time alone ends the hold. The same drag is then repeated, so that the two attempts differ in
  // the hold and in nothing else.
  RunSeconds(LevelSelect::holdTime);
  EXPECT_FALSE(panel.lockScrollbar);
  panel.scrollRect->Drag({0.0f, 600.0f});
  RunFrames(1);
  EXPECT_GT(Scrolled(panel), 0.0f);
}

TEST_F(LevelSelectPanel, HoldBringsTheCurrentLevelToTheMiddleOfTheView) {
  // Levels 50 and 150 share slot 49, as (150 - 1) % 100 = 49, so one slot serves both passes. The
  // lower level goes first: the absence of the log line is checked before the second pass writes
  // it.
  for (int levelSP : {50, 150}) {
    SCOPED_TRACE(levelSP);
    OpenMenu();
    LevelSelect& panel = OpenSingle(levelSP);
    Vec2 off = OffCentre(panel, 49);
    EXPECT_NEAR(off.x, 0.0f, 0.5f);
    EXPECT_NEAR(off.y, 0.0f, 0.5f);
    EXPECT_EQ(Log::Contains("LockScrollbar wird augelöst!!!!"), levelSP > 100);
  }
}

TEST_F(LevelSelectPanel, SecondPageOpensLevel101AndTurnsBackToTheFirst) {
  OpenMenu();
  LevelSelect& panel = OpenSingle(101);
  ASSERT_EQ(panel.page, 2);
  EXPECT_EQ(Label(0), "Level 101");
  EXPECT_TRUE(Clickable(0));
  EXPECT_EQ(Data(0).nr, 101);
  EXPECT_EQ(Data(0).level, "Level101");
  for (int i = 1; i < LevelSelect::pageSize; ++i) {
    EXPECT_EQ(Label(i), "Locked!") << i;
    EXPECT_FALSE(Clickable(i)) << i;
    // Locked buttons carry their level too; the lock shows in the label and the click state, not
    // in the data.
    EXPECT_EQ(Data(i).nr, 101 + i);
  }
  EXPECT_EQ(Scrolled(panel), 0.0f);

  Click(panel.prevPageBtn1);
  EXPECT_EQ(panel.page, 1);
  for (int i = 0; i < LevelSelect::pageSize; ++i) {
    EXPECT_EQ(Label(i), "Level " + std::to_string(i + 1));
    EXPECT_TRUE(Clickable(i)) << i;
  }
}

TEST_F(LevelSelectPanel, LastPageShowsTenLevelsAndComingSoonButtonsKeepingOldData) {
  OpenMenu();
  LevelSelect& panel = OpenSingle(510);
  ASSERT_EQ(panel.page, 6);
  Click(panel.prevPageBtn1);  // page 5 gives every button a level
  Click(panel.nextPageBtn1);
  ASSERT_EQ(panel.page, 6);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Label(i), "Level " + std::to_string(501 + i));
    EXPECT_TRUE(Clickable(i)) << i;
    EXPECT_EQ(Data(i).nr, 501 + i);
  }
  // Slots 10 to 99 of page 6 would stand for levels 511 to 600, but the count ends at 510. Such a
  // button gets a new label and is closed while its data stays: slot 10 still holds 401 + 10 =
  // 411. The data of a closed button is therefore no guide to the page on show.
  for (int i = 10; i < LevelSelect::pageSize; ++i) {
    EXPECT_EQ(Label(i), "Coming soon...") << i;
    EXPECT_FALSE(Clickable(i)) << i;
    EXPECT_EQ(Data(i).nr, 401 + i) << "page 5's level stays";
    EXPECT_EQ(Data(i).level, LevelScene::Name(401 + i, false));
  }
  EXPECT_EQ(panel.curCounter->text, "100%");
}

TEST_F(LevelSelectPanel, PagesWrapAroundBothWays) {
  OpenMenu();
  LevelSelect& panel = OpenSingle(1);
  // Jumps to the last page without five clicks; the clicks below then cross the edge from 6 to 1
  // and back again. With progress at 1, level 501 in slot 0 must be locked.
  panel.page = 6;
  Click(panel.nextPageBtn1);
  EXPECT_EQ(panel.page, 1);
  Click(panel.prevPageBtn1);
  EXPECT_EQ(panel.page, 6);
  EXPECT_EQ(Label(0), "Locked!");
}

TEST_F(LevelSelectPanel, CoopUnlocksUpToTheCounterAndHoldsItsButton) {
  const struct {
    int levelCP;
    const char* percent;
    int open;
  } cases[] = {{2, "2%", 2}, {4, "8%", 4}, {41, "100%", 40}};
  // The counter names the highest open level, so 2 opens two buttons. At 41 all 40 levels are
  // done: the percentage is 40 / 40 and the open buttons stop at 40, as there is no button for
  // level 41.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelCP);
    OpenMenu();
    LevelSelect& panel = OpenCoop(c.levelCP);
    EXPECT_TRUE(GameSettings::coopMode);
    EXPECT_EQ(panel.curCounter->text, c.percent);
    for (int i = 0; i < LevelSelect::coopLevels; ++i) {
      bool open = i < c.open;
      EXPECT_EQ(Clickable(i), open) << i;
      EXPECT_EQ(Label(i), open ? "Level " + std::to_string(i + 1) : "Locked!") << i;
      EXPECT_EQ(Data(i).level, LevelScene::Name(i + 1, true));
    }
    if (c.open == 40) {
      EXPECT_EQ(panel.scrollRect->VerticalNormalizedPosition(), 0.0f) << "the last button is at the bottom";
    }
  }
}

TEST_F(LevelSelectPanel, FrameRateFirstPressOpensThenCyclesAndSaves) {
  Application::SetRefreshRateOverride(90.0);
  OpenMenu();
  LevelSelect& panel = OpenSingle(1);
  // Set after the menu is open, so the cycle starts from 90 whatever the start of the scene did to
  // the rate.
  Time::targetFrameRate = 90;
  Click(panel.framerateButton);
  EXPECT_TRUE(panel.showFPS);
  EXPECT_TRUE(panel.fpsWindow->ActiveSelf());
  EXPECT_EQ(Time::targetFrameRate, 90);
  // Each further press switches between the full 90 and its half. An odd number of presses ends on
  // 45, so the saved value differs from the one at the start.
  for (int expected : {45, 90, 45}) {
    Click(panel.framerateButton);
    EXPECT_EQ(Time::targetFrameRate, expected);
  }
  EXPECT_EQ(PreferenceStore::Instance().GetInt(SaveKeys::framerate), 45);
  // The read-out text is checked after a frame has run, not straight after the click.
  RunFrames(1);
  EXPECT_EQ(panel.framerateText->text, "45");
  RunSeconds(LevelSelect::fpsWindowTime + 0.1f);
  EXPECT_FALSE(panel.showFPS);
  EXPECT_FALSE(panel.fpsWindow->ActiveSelf());
}

TEST_F(LevelSelectPanel, FrameRatePressDuringTheHoldDoesNotKeepTheListHeld) {
  OpenMenu();
  LevelSelect& panel = OpenSingle(1);
  RunSeconds(0.2f);
  Click(panel.framerateButton);
  // The press comes 0.2 s into the hold and the check 0.6 s after opening. The hold must have run
  // out by then although the read-out is still up: the two timers may not restart or stop each
  // other.
  RunSeconds(0.4f);
  EXPECT_FALSE(panel.lockScrollbar);
  EXPECT_TRUE(panel.showFPS);
}

TEST_F(LevelSelectPanel, BackButtonAndBackKeyReturnToTheHub) {
  for (bool useKey : {false, true}) {
    SCOPED_TRACE(useKey ? "key" : "button");
    OpenMenu();
    LevelSelect& panel = OpenSingle(1);
    Click(panel.framerateButton);
    RunSeconds(1.0f);
    ASSERT_FALSE(panel.lockScrollbar);
    if (useKey)
      PressKey(KeyCode::Escape);
    else
      Click(panel.backButton);
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    EXPECT_TRUE(Find("UI")->ActiveSelf());
    // Leaving arms the hold again and drops the read-out, so the panel does not come back with the
    // state of the last visit.
    EXPECT_TRUE(panel.lockScrollbar);
    EXPECT_FALSE(panel.showFPS);
    EXPECT_FALSE(panel.fpsWindow->ActiveSelf());
  }
}

TEST_F(LevelSelectPanel, ServiceButtonsLogAndOpenTheViews) {
  OpenMenu();
  LevelSelect& panel = OpenSingle(1);
  Click(panel.leaderboardsButton);
  Click(panel.achievementsButton);
  EXPECT_TRUE(Log::Contains("Bestenliste anzeigen"));
  EXPECT_TRUE(Log::Contains("Achievements anzeigen"));
}

TEST_F(LevelSelectPanel, LayoutFollowsTheScreenRatio) {
  const struct {
    int width, height;
    float backX, frameRateX;
    bool secondCounter;
  } cases[] = {{1080, 1920, -400, 80, false},  // six buttons 160 apart: the page pair sits in the row
               {1000, 1860, -400, 80, false},
               {1080, 2160, -400, 80, false},
               {1000, 2110, -330, 330, true},
               {1080, 2340, -330, 330, true}};
  // The layout turns on height / width. Ratios 1.78, 1.86 and 2.0 keep the one-row layout; 2.11
  // and 2.17 take the spread one with the second counter, so the change lies above 2.0 and at or
  // below 2.11.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    OpenMenu(c.width, c.height);
    LevelSelect& panel = OpenSingle(1);
    EXPECT_EQ(panel.backButton->GetComponent<UIRect>()->anchoredPosition.x, c.backX);
    EXPECT_EQ(panel.framerateButton->GetComponent<UIRect>()->anchoredPosition.x, c.frameRateX);
    // curCounter refers to one of the two counters, so the objects are compared and not their
    // texts.
    EXPECT_EQ(panel.curCounter.get(), c.secondCounter ? panel.counter2.get() : panel.counter1.get());
    EXPECT_EQ(panel.counter2Bar->ActiveSelf(), c.secondCounter);
    EXPECT_EQ(panel.nextPageBtn1->GetObject().ActiveSelf(), !c.secondCounter);
    EXPECT_EQ(panel.nextPageBtn2->GetObject().ActiveSelf(), c.secondCounter);
    // The list reaches from the band down to the band's mirror image.
    float band = panel.top->GetComponent<UIRect>()->anchoredPosition.y;
    EXPECT_EQ(panel.scrollView->sizeDelta.y, 2.0f * band);
    float screenTop = panel.GetComponent<UIRect>()->Rect().height;
    float title = panel.text->Rect().Center().y;
    EXPECT_GT(title, panel.top->Rect().y) << "the title sits above the band";
    EXPECT_LT(title, screenTop);
  }
}

// Off-screen pictures of both panels mid-campaign;
// TAPWAY_SHOT_DIR keeps them for a look, else they go to a temporary folder.
class LevelSelectScreen : public LevelSelectScene {
 protected:
  // gtest constructs the fixture before SetUp and the test body, so drawing is on before a scene
  // opens.
  LevelSelectScreen() { drawing = true; }
  Picture Shot(const std::string& name) {
    auto file = ShotFile(name);
    Picture picture = Picture::Read(file);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a Picture.
    EXPECT_EQ(picture.width, 1080) << file;
    DropShot(file);
    return picture;
  }
  // Five open buttons (blue, no lock), then locked ones (grey with a gold lock at the right).
  static void ExpectFiveOpenThenLocked(const Picture& p) {
    // Pixel rows through nine buttons, measured at one scroll position and picture size. In both
    // shots the current level is the fifth visible button, 505 in one and 12 in the other, so one
    // set of rows fits both. A change to button height, spacing or hold position means measuring
    // them again.
    const int openRows[] = {316, 475, 633, 791, 949}, lockedRows[] = {1114, 1273, 1435, 1596};
    for (int y : openRows) {
      EXPECT_TRUE(Picture::Blue(p.At(200, y))) << "open button at " << y;
      EXPECT_FALSE(Picture::Golden(p.At(843, y))) << "no lock at " << y;
    }
    for (int y : lockedRows) {
      EXPECT_FALSE(Picture::Blue(p.At(200, y))) << "locked button at " << y;
      EXPECT_TRUE(Picture::Golden(p.At(843, y))) << "lock at " << y;
    }
  }
};

// Page 6 with level 505 the highest unlocked shows 501 to 505 open; co-op at 12 shows 8 to 12 open.
TEST_F(LevelSelectScreen, PanelsDrawMidCampaign) {
  OpenMenu();
  LevelSelect& single = OpenSingle(505);
  RunSeconds(1.0f);
  ExpectFiveOpenThenLocked(Shot("levels-single-page6"));
  // Closes the first panel so that the co-op list opens from the hub and is drawn alone.
  Click(single.backButton);
  OpenCoop(12);
  RunSeconds(1.0f);
  ExpectFiveOpenThenLocked(Shot("levels-coop-12"));
}
