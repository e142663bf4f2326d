/*
 * Checks that the lock picture on a level button follows the button's interactable flag, whether
 * the flag was changed by opening the panel, by turning a page or by hand.
 */
#include "LevelSelectSupport.h"
#include "menus/LockBadge.h"
#include "platform/ui/Image.h"

class LockBadgeScene : public LevelSelectScene {
 protected:
  // Reads whether the Image component is enabled; the Lock object itself need not be hidden.
  bool LockShown(int i) { return LevelButtonObject(i).FindChild("Lock")->GetComponent<Image>()->enabled; }
};

TEST_F(LockBadgeScene, LockShowsExactlyWhileTheButtonCannotBePressed) {
  OpenMenu();
  LevelSelect& panel = OpenSingle(3);
  for (int i = 0; i < LevelSelect::pageSize; ++i) EXPECT_EQ(LockShown(i), !Clickable(i)) << i;
  EXPECT_FALSE(LockShown(2));
  EXPECT_TRUE(LockShown(3));

  Click(panel.nextPageBtn1);  // page 2: all locked
  RunFrames(1);
  EXPECT_TRUE(LockShown(0));
  Click(panel.prevPageBtn1);
  RunFrames(1);
  EXPECT_FALSE(LockShown(0));

  // Whatever changes the flag, the picture follows within the frame.
  LevelButtonObject(0).GetComponent<Button>()->interactable = false;
  RunFrames(1);
  EXPECT_TRUE(LockShown(0));
}
