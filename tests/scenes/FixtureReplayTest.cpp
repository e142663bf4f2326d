// Every fixture level with a recorded input plays through the real game code;
// those built to be finished reach their finish side and ask for the next level.
#include <filesystem>

#include "SceneTestSupport.h"
#include "level/BarrierControl.h"
#include "player/CameraMovement.h"
#include "player/Player.h"

namespace {
class FixtureReplay : public SceneTest, public ::testing::WithParamInterface<const char*> {};

// Finished levels ask for the next scene; a fixture has none, so the game falls back to the main menu.
TEST_P(FixtureReplay, PlaysToItsFinish) {
  std::string name = GetParam();
  Bootstrap(name);
  Load(name);
  PlayInput(name + ".input");
  RunFrames(900);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "MainMenu") << name << " did not reach its finish";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureReplay,
                         ::testing::Values("PlayerLaunchLevel", "PlayerTallLevel", "PlayerCoopLevel",
                                           "ContactWaterLevel", "SignTapLevel", "SignStickyLevel",
                                           "SignStickyMoreLevel", "SignMovingLevel", "SignAutomaticLevel",
                                           "SignDestructibleLevel", "SignPlaceholderLevel", "SignSnapLevel",
                                           "SignTallLevel", "SignWallsLevel", "SignRotatingLevel",
                                           "SignSwipeLevel", "SignCoopLevel"));

// The replays built not to finish, each with what it shows instead.
class HeldReplay : public SceneTest {
 protected:
  Player* Play(const std::string& name) {
    Bootstrap(name);
    Load(name);
    PlayInput(name + ".input");
    RunFrames(1);
    Object* o = Find("Player");
    return o ? o->GetComponent<Player>() : nullptr;
  }
};

// Launched at frame 12 under a top side without a shape: it stops 0.704999
// below that side (y 10) and stays there, still travelling, never finished.
TEST_F(HeldReplay, TheTravelLimitHoldsTheCharacterUnderAShapelessTop) {
  Player* p = Play("PlayerLimitLevel");
  ASSERT_NE(p, nullptr);
  RunFrames(360);  // 13.4 units at 3 per second: 4.5 s after the launch
  EXPECT_EQ(p->GetTransform().GetPosition().y, 10.0f - 0.704999f);
  EXPECT_TRUE(p->isMoving);
  EXPECT_FALSE(p->finishPlayer);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "PlayerLimitLevel");
}

// Turned right by the sign, the character crosses x = 3.125 into the next
// column: the camera pans to 6.25, and with walls in the level nothing is lost.
TEST_F(HeldReplay, BetweenWallsTheCameraPansAndNothingIsLost) {
  Player* p = Play("PlayerWallsLevel");
  ASSERT_NE(p, nullptr);
  RunFrames(200);
  EXPECT_EQ(p->direction, Player::Direction::Right);
  EXPECT_GT(p->GetTransform().GetPosition().x, 3.125f);
  EXPECT_EQ(Find("Main Camera")->GetComponent<CameraMovement>()->posX, 6.25f);
  EXPECT_FALSE(p->isLosing);
  EXPECT_FALSE(p->isDead);
}

// The first barrier is passed and armed on the way out; the armed one beyond
// it ends the run: the character dies below it, and the level starts again.
TEST_F(HeldReplay, TheFirstBarrierIsPassedAndTheArmedOneLoses) {
  Player* p = Play("ContactBarrierLevel");
  ASSERT_NE(p, nullptr);
  BarrierControl* first = nullptr;
  for (auto& o : SceneManager::Instance().Active().Objects())
    if (auto* b = o->GetComponent<BarrierControl>(); b && o->transform.GetPosition().y == -1.0f) first = b;
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activated);
  int frames = 0;
  while (!p->isDead && frames < 300) {
    RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(p->isDead);
  EXPECT_TRUE(first->activated) << "armed by leaving it";
  EXPECT_GT(p->GetTransform().GetPosition().y, -1.0f);
  EXPECT_LT(p->GetTransform().GetPosition().y, 2.0f);
  RunSeconds(0.7f);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "ContactBarrierLevel");
  EXPECT_FALSE(Find("Player")->GetComponent<Player>()->isDead) << "started again";
}

// The others hold their character somewhere on purpose (the travel limit, a barrier, a top); their
// inputs must still read and play without a fault.
TEST_F(SceneTest, EveryFixtureInputReadsAndPlays) {
  for (const auto& e : std::filesystem::directory_iterator(TAPWAY_TEST_SCENES)) {
    std::string name = e.path().stem().string();
    // Fixture levels carry the input that plays them under their own name; other inputs drive tests.
    if (e.path().extension() != ".input" || !name.ends_with("Level")) continue;
    SCOPED_TRACE(name);
    ASSERT_TRUE(SceneLoader::FindSceneFile(name)) << "an input without its scene";
    Bootstrap(name);
    Load(name);
    EXPECT_NO_THROW(PlayInput(name + ".input"));
    RunFrames(120);
  }
}

// Sign replays checked where their taps and swipes act, at frames read off
// their input files: stuck and released, turned, used up.
TEST_F(HeldReplay, SignReplaysShowWhatEachKindDoesAtItsTaps) {
  Player* p = Play("SignStickyLevel");  // taps at 44 and 84 on the sticky sign
  ASSERT_NE(p, nullptr);
  RunFrames(50);
  EXPECT_TRUE(p->isSticking);
  EXPECT_EQ(p->speed, 0.0f);
  float y = p->GetTransform().GetPosition().y;
  RunFrames(30);
  EXPECT_EQ(p->GetTransform().GetPosition().y, y) << "stuck";
  RunFrames(10);  // frame 91, after the tap at 84
  EXPECT_FALSE(p->isSticking);
  EXPECT_EQ(p->speed, 3.0f);
  EXPECT_EQ(p->direction, Player::Direction::Up);

  p = Play("SignSwipeLevel");  // a swipe right at 69-73, one up at 100-104
  RunFrames(80);
  EXPECT_EQ(p->direction, Player::Direction::Right);
  RunFrames(30);
  EXPECT_EQ(p->direction, Player::Direction::Up);

  p = Play("SignDestructibleLevel");  // the tap at 74 uses the fast sign up
  RunFrames(76);
  EXPECT_FLOAT_EQ(p->speed, 3.0f * 1.5f);
  int usable = 0;
  for (auto& o : SceneManager::Instance().Active().Objects()) usable += o->tag == "Direction";
  EXPECT_EQ(usable, 0);
}
}  // namespace
