/*
 * Checks that the frame-rate hint, shown over the paused level, leaves the buttons beneath it
 * usable. One test asks the UI's hit test which button lies at each button's centre; the other
 * sends a press and a release through the pointer path and looks for the window they open. SetUp
 * opens the pause overlay first and the hint after it, so both tests start from the same screen.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "interface/GameInterface.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiSystem.h"

// The frame-rate hint of the pause overlay stands over other buttons for five
// seconds; it shows, it never takes a tap.
class InterfaceHintTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Bootstrap("InterfaceLevel");
    GameSettings::coopMode = false;
    GameSettings::isEndless = false;
    Load("InterfaceLevel");
    RunFrames(1);
    gi = Find("GameInterface")->GetComponent<GameInterface>();
    gi->menuButton->Click();
    RunFrames(1);
    gi->framerateButton->Click();
    RunFrames(1);
  }
  // The button a finger landing on the centre of `b` would press.
  static Button* PressedAt(Button& b) {
    // The graphic hit may be a child of the button, so the search climbs the parents to the
    // nearest Button. Null means that no graphic was hit or that none of its ancestors is a
    // button.
    Graphic* hit = UiSystem::Instance().HitTest(UIRect::RectOf(b.GetObject()).Center());
    for (Object* o = hit ? &hit->GetObject() : nullptr; o; o = o->Parent())
      if (auto* button = o->GetComponent<Button>()) return button;
    return nullptr;
  }
  GameInterface* gi = nullptr;
};

TEST_F(InterfaceHintTest, EveryOverlayButtonTakesItsTapWhileTheHintShows) {
  // Without a visible hint the loop below would prove nothing.
  ASSERT_TRUE(gi->fpsWindow->ActiveSelf());
  for (const ComponentRef<Button>* b :
       {&gi->continueButton, &gi->restartButton, &gi->mainmenuButton, &gi->exitButton, &gi->sfxButton,
        &gi->musicButton, &gi->languageButton, &gi->leaderboardsButton, &gi->framerateButton})
    EXPECT_EQ(PressedAt(*b->get()), b->get()) << b->get()->GetObject().name;
}

TEST_F(InterfaceHintTest, ExitUnderTheHintOpensTheQuestion) {
  Object& exit = gi->exitButton->GetObject();
  const Vec2 p = UIRect::RectOf(exit).Center();
  UiSystem::Instance().HandlePointer(3, p, PointerPhase::Began);
  UiSystem::Instance().HandlePointer(3, p, PointerPhase::Ended);
  RunFrames(1);
  EXPECT_TRUE(gi->requestExitWindow->ActiveSelf());
}
