/*
 * Drives a hub component that opens the single-player and co-op level panels. A press sets the
 * game mode, hides the hub and shows the panel at the current progress; the panel's back button
 * returns to the hub, which the next press needs. The canvas scale of hub and panels is checked by
 * screen ratio.
 */
#include "LevelSelectSupport.h"
#include "platform/ui/Canvas.h"

class TemporaryHubScene : public LevelSelectScene {};

TEST_F(TemporaryHubScene, SinglePlayerButtonOpensThePageOfTheCurrentLevel) {
  const int cases[][2] = {{100, 1}, {101, 2}, {500, 5}, {501, 6}};
  OpenMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    // Starts with both flags wrong, so the press itself has to clear them.
    GameSettings::coopMode = true;
    GameSettings::isEndless = true;
    LevelSelect& panel = OpenSingle(c[0]);
    EXPECT_EQ(panel.page, c[1]);
    EXPECT_FALSE(GameSettings::coopMode);
    EXPECT_FALSE(GameSettings::isEndless);
    EXPECT_FALSE(Find("UI")) << "the hub is hidden";
    EXPECT_TRUE(panel.GetObject().ActiveSelf());
    EXPECT_EQ(Data(0).nr, 100 * (c[1] - 1) + 1);
    Click(panel.backButton);
    ASSERT_TRUE(Find("UI"));
  }
}

TEST_F(TemporaryHubScene, CoopButtonOpensTheHeldCoopList) {
  OpenMenu();
  LevelSelect& panel = OpenCoop(3);
  EXPECT_TRUE(GameSettings::coopMode);
  EXPECT_FALSE(Find("LevelSelect")) << "only the co-op panel is open";
  EXPECT_TRUE(panel.lockScrollbar);
  EXPECT_EQ(Label(2), "Level 3");
  // The list is held on opening and let go by time alone, without a touch.
  RunSeconds(LevelSelect::holdTime);
  EXPECT_FALSE(panel.lockScrollbar);
}

TEST_F(TemporaryHubScene, TallScreensWeighTheHeightIntoThePanelScale) {
  const struct {
    int width, height;
    float match;
  } cases[] = {{1080, 1920, 0.0f}, {1000, 1860, 0.0f}, {1080, 2340, 0.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    OpenMenu(c.width, c.height);
    auto& hub = *Find("UI")->GetComponent<TemporaryHub>();
    for (Object* root : {&hub.GetObject(), hub.levelSelect.get(), hub.levelCoopSelect.get()})
      EXPECT_EQ(root->GetComponent<Canvas>()->matchWidthOrHeight, c.match) << root->name;
  }
}
