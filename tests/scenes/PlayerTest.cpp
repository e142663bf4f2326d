/*
 * Drives the player character through small fixture levels and checks its state after an exact
 * number of fixed 1/60 s frames. A typical test loads a level, runs a frame or two, then either
 * feeds touches for the next frame to handle or sets the character's fields directly, runs on and
 * compares. The expected numbers follow from the 1080 x 1920 screen, the normal speed of 3 units
 * per second and the levels' start positions, so changing any of these shifts them. Tests that
 * change the global settings or pause flags rely on the fixture to reset them afterwards.
 */
#include "PlayerSceneSupport.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {
// The view is 10 units high, so a unit is 1920 / 10 = 192 pixels, and world x 0 lies at the
// middle, 540.
constexpr float kWorldOneX = 540.0f + 192.0f;  // screen x of world x 1 (size 5 on 1920 pixels)
}  // namespace

using PlayerTest = PlayerScene;

// Each touch examined moves the character a tenth of the remaining way to the finger, so two
// touches take x from 0 to 0.1 and then to 0.1 + 0.09 = 0.19.
TEST_F(PlayerTest, EveryExaminedTouchClosesInOnTheFinger) {
  Load("PlayerLaunchLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  Touch(InputEventKind::Down, 0, kWorldOneX, kDragY);
  Touch(InputEventKind::Down, 1, kWorldOneX, kDragY);
  RunFrames(1);
  EXPECT_TRUE(p->isFollowing);
  EXPECT_NEAR(Pos(*p).x, 0.19f, 1e-5f);  // two steps of 0.1 in one frame
  EXPECT_EQ(Pos(*p).y, -4.1f);           // sideways only
}

// The drag itself survives the finger's move into the strip; only the steps towards it stop,
// because no touch qualifies as the earliest one any more.
TEST_F(PlayerTest, FingerOutsideTheEarliestZoneStopsTheFollowStep) {
  Load("PlayerLaunchLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  Touch(InputEventKind::Down, 0, kWorldOneX, kDragY);
  RunFrames(1);
  float x = Pos(*p).x;
  // 1800 is 120 pixels below the top edge, inside the 200-pixel strip.
  Touch(InputEventKind::Move, 0, kWorldOneX, 1800.0f);  // into the top strip
  RunFrames(2);
  EXPECT_TRUE(p->isFollowing);
  EXPECT_EQ(p->touch.earliestTouch1, 2);  // n + 1: names no touch
  EXPECT_EQ(Pos(*p).x, x);
}

// The finger goes down at world x 0 and lifts there, so the launch comes from the lift alone and
// not from any sideways travel.
TEST_F(PlayerTest, LiftingTheFingerLaunchesAndAMovingCharacterIgnoresNewDrags) {
  Load("PlayerLaunchLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  Touch(InputEventKind::Down, 0, 540.0f, kDragY);
  RunFrames(1);
  Touch(InputEventKind::Up, 0, 540.0f, kDragY);
  RunFrames(1);
  EXPECT_TRUE(p->isMoving);
  EXPECT_TRUE(p->started);
  EXPECT_FALSE(p->reachedSide);
  EXPECT_TRUE(p->rotate180);  // flipped from its set-up value
  Touch(InputEventKind::Down, 0, kWorldOneX, kDragY);
  RunFrames(1);
  EXPECT_FALSE(p->isFollowing);
}

// 1920 - 200 = 1720, so the tap sits on the strip's edge, and the edge already counts as part of
// the strip.
TEST_F(PlayerTest, TheTopStripTakesTapsButStartsNoDrag) {
  Load("PlayerOnSignLevel");
  RunFrames(2);
  Player* p = PlayerNamed();
  ASSERT_TRUE(p->touchField);
  Tap(540.0f, 1720.0f);  // exactly s = 200 pixels from the top
  RunFrames(1);
  EXPECT_TRUE(p->isSticking);
  EXPECT_FALSE(p->isFollowing);
}

// Touches are handled one after another within a frame: the first sticks the character to the sign
// and the second releases it. The sign's boost shows in the speed after release, 3 x 1.5 = 4.5.
TEST_F(PlayerTest, TwoFingersOnAStickySignStickAndLeaveInOneFrame) {
  Load("PlayerOnSignLevel");
  RunFrames(2);
  Player* p = PlayerNamed();
  SignAt(0.0f, -2.0f)->speedBoost = 1.5f;
  Touch(InputEventKind::Down, 0, 300.0f, kDragY);
  Touch(InputEventKind::Down, 1, 700.0f, kDragY);
  RunFrames(1);
  EXPECT_FALSE(p->isSticking);
  EXPECT_FLOAT_EQ(p->speed, 3.0f * 1.5f);
}

TEST_F(PlayerTest, ATapOnAnAutomaticSignLoses) {
  Load("PlayerAutomaticLevel");
  RunFrames(2);
  Player* p = PlayerNamed();
  ASSERT_TRUE(p->touchField);
  Tap(540.0f, kDragY);
  RunFrames(1);
  EXPECT_TRUE(p->isDead);
  EXPECT_TRUE(p->IsInvoking("RestartLevel"));
}

// The screen's middle is 960, and each role's area ends 100 pixels from it with the edge included:
// 860 still belongs to the first role and 1060 to the second.
TEST_F(PlayerTest, TheCoopBandBelongsToNeitherRole) {
  struct Case {
    float y;
    bool role1, role2;
  } cases[] = {{850.0f, true, false},  {860.0f, true, false},   {861.0f, false, false},
               {960.0f, false, false}, {1059.0f, false, false}, {1060.0f, false, true},
               {1070.0f, false, true}};
  for (const Case& c : cases) {
    GameSettings::coopMode = true;
    Load("PlayerCoopLevel");
    RunFrames(1);
    Touch(InputEventKind::Down, 0, 540.0f, c.y);
    RunFrames(1);
    EXPECT_EQ(PlayerNamed("Player")->isFollowing, c.role1) << "y " << c.y;
    EXPECT_EQ(PlayerNamed("Player2")->isFollowing, c.role2) << "y " << c.y;
    // Ends the touch so that no finger stays down when the next case loads its level.
    Touch(InputEventKind::Cancel, 0, 540.0f, c.y);
    RunFrames(1);
  }
}

// A spinning sign's angle is rounded to a multiple of 45, halves going to the even one: 67.5 / 45
// = 1.5 gives 2, so 90; 0.5 gives 0; 2.5 gives 2, so 90 again. With spinSpeed 0 the angle is used
// as it is.
TEST_F(PlayerTest, RotatingSignsSnapHalvesToEvenMultiplesOf45) {
  struct Case {
    float rotation, spinSpeed, travel;
  } cases[] = {{67.5f, 90.0f, 90.0f}, {22.5f, 90.0f, 0.0f}, {112.5f, 90.0f, 90.0f}, {67.5f, 0.0f, 67.5f}};
  Load("PlayerOnSignLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  DirectionField* f = SignAt(2.0f, 2.0f);
  for (const Case& c : cases) {
    f->spinSpeed = c.spinSpeed;
    f->GetTransform().SetRotation(c.rotation);
    p->fieldObject = &f->GetObject();
    p->SetDirection();
    EXPECT_EQ(p->direction, Player::Direction::Free);
    // directionAngle runs 90 degrees ahead of the travel angle, so travel along 90 is stored as
    // 180.
    EXPECT_FLOAT_EQ(p->directionAngle, c.travel + 90.0f) << c.rotation;
    // directionFree points against the travel, hence the minus sign.
    Vec3 along = -p->directionFree;
    EXPECT_NEAR(along.x, std::cos(c.travel * Mathf::Deg2Rad), 1e-6f) << c.rotation;
    EXPECT_NEAR(along.y, std::sin(c.travel * Mathf::Deg2Rad), 1e-6f) << c.rotation;
  }
}

// The threshold is 20 pixels and must be exceeded, so 20 does nothing and 21 turns the character.
// An equal 30 by 30 diagonal favours neither axis and keeps the heading. fingerUp takes the new
// position only when a swipe is accepted.
TEST_F(PlayerTest, ASwipeNeedsMoreThanTheThresholdAlongOneAxis) {
  struct Case {
    float dx, dy;
    Player::Direction heading;
    bool fingerUpMoved;
  } cases[] = {{20.0f, 0.0f, Player::Direction::Up, false},
               {21.0f, 0.0f, Player::Direction::Right, true},
               {-21.0f, 0.0f, Player::Direction::Left, true},
               {0.0f, -21.0f, Player::Direction::Down, true},
               {30.0f, 30.0f, Player::Direction::Up, false}};
  for (const Case& c : cases) {
    Load("PlayerOnSignLevel");
    RunFrames(1);
    Player* p = PlayerNamed();
    p->GetTransform().SetPosition({-2.0f, 2.0f, 0.0f});  // onto the swipe sign
    // The overlap with the sign is noticed during a frame, so one must pass before touchField can
    // be relied on.
    RunFrames(1);
    ASSERT_TRUE(p->touchField);
    Launch(*p);
    Touch(InputEventKind::Down, 0, 500.0f, 800.0f);
    RunFrames(1);
    Touch(InputEventKind::Move, 0, 500.0f + c.dx, 800.0f + c.dy);
    RunFrames(1);
    EXPECT_EQ(p->direction, c.heading) << c.dx << "," << c.dy;
    EXPECT_EQ(p->touch.fingerUp == Vec2(500.0f + c.dx, 800.0f + c.dy), c.fingerUpMoved) << c.dx << "," << c.dy;
    Touch(InputEventKind::Up, 0, 500.0f + c.dx, 800.0f + c.dy);
    RunFrames(1);
  }
}

// The call returns the sense of the turn and leaves its size in curAngle. From 350 to 10 is 20
// degrees through 0, counter-clockwise; an exact half turn and no turn at all both report false.
TEST_F(PlayerTest, RotateClockwisePicksTheShorterWay) {
  Load("PlayerLaunchLevel");
  Player* p = PlayerNamed();
  struct Case {
    float from, to, distance;
    bool clockwise;
  } cases[] = {{350.0f, 10.0f, 20.0f, false},
               {10.0f, 350.0f, 20.0f, true},
               {0.0f, 180.0f, 180.0f, false},
               {90.0f, 90.0f, 0.0f, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(p->RotateClockwise(c.from, c.to), c.clockwise) << c.from << " to " << c.to;
    EXPECT_FLOAT_EQ(p->curAngle, c.distance) << c.from << " to " << c.to;
  }
}

// Thirty frames are 0.5 s, so the character covers 1.5 units at full speed and 0.75 at half. The
// shrink after Lose ignores gameSpeed: 0.6 - 1.5 x 10 / 60 = 0.35 in both runs.
TEST_F(PlayerTest, SlowMotionHalvesTravelButNotTheDyingShrink) {
  for (float speed : {1.0f, 0.5f}) {
    Load("PlayerLaunchLevel");
    RunFrames(1);
    GameSettings::gameSpeed = speed;
    Player* p = PlayerNamed();
    Launch(*p);
    RunFrames(30);
    EXPECT_NEAR(Pos(*p).y - -4.1f, 3.0f * 0.5f * speed, 1e-4f) << "gameSpeed " << speed;
    p->Lose();
    RunFrames(10);
    EXPECT_NEAR(p->GetTransform().GetLocalScale().x, 0.6f - 1.5f * 10.0f / 60.0f, 1e-5f)
        << "gameSpeed " << speed;
  }
}

// Six seconds allow 18 units at normal speed, so the character is held at the limit, which by
// itself does not count as finishing.
TEST_F(PlayerTest, TravelStopsJustShortOfTheFinishSide) {
  Load("PlayerLimitLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  Launch(*p);
  RunSeconds(6.0f);
  EXPECT_EQ(Pos(*p).y, 10.0f - 0.704999f);  // 9.295001, not 9.295
  // Floats near 9.3 lie about 0.00000095 apart, so the two limits differ by roughly a single float
  // step; this guards against the first check passing for both.
  EXPECT_NE(Pos(*p).y, 10.0f - 0.705f);
  EXPECT_FALSE(p->finishPlayer);
}

// The height-to-width ratio decides: 1.8 and 1.86 keep the narrow margins, 1.87 and 2.0 get the
// wide ones. The screen is set before each load so that the level starts with it.
TEST_F(PlayerTest, TallScreensWidenTheSideMargins) {
  struct Case {
    int w, h;
    float posY, maxY;
  } cases[] = {
      {1080, 2160, 1.5f, 0.5f}, {1080, 1944, 1.0f, 0.0f}, {1000, 1860, 1.0f, 0.0f}, {1000, 1870, 1.5f, 0.5f}};
  for (const Case& c : cases) {
    SetScreen(c.w, c.h);
    Load("PlayerLaunchLevel");
    RunFrames(1);
    EXPECT_EQ(PlayerNamed()->posY, c.posY) << c.w << "x" << c.h;
    EXPECT_EQ(PlayerNamed()->maxY, c.maxY) << c.w << "x" << c.h;
  }
}

// At normal size the limit lies between 2.29 and 2.31 on either side. Growing pulls it inwards, so
// 2.11 already loses. With walls even x 7 is no loss.
TEST_F(PlayerTest, LeavingSidewaysLosesOnlyWithoutWalls) {
  struct Case {
    const char* level;
    float x;
    bool enlarged, loses;
  } cases[] = {{"PlayerLaunchLevel", 2.29f, false, false},
               {"PlayerLaunchLevel", 2.31f, false, true},
               {"PlayerLaunchLevel", -2.31f, false, true},
               {"PlayerLaunchLevel", 2.11f, true, true},
               {"PlayerWallsLevel", 7.0f, false, false}};
  for (const Case& c : cases) {
    Load(c.level);
    RunFrames(1);
    Player* p = PlayerNamed();
    p->isIncreasing = c.enlarged;
    RunFrames(1);  // growth narrows the limits
    p->GetTransform().SetPosition({c.x, -4.1f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(p->isLosing, c.loses) << c.level << " x " << c.x;
    EXPECT_EQ(p->isDead, c.loses) << c.level << " x " << c.x;
  }
}

// Growth adds 1 to the scale per second, so 0.1 s takes it from 0.6 to 0.7, and it is clamped at
// exactly 0.8. Switching isIncreasing off shrinks the character past its starting size to 0.4 and
// takes back the narrowed side limit in deathPosX.
TEST_F(PlayerTest, GrowthRunsBetweenFourAndEightTenths) {
  Load("PlayerLaunchLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  p->isIncreasing = true;
  RunFrames(6);  // 0.1 s at speedBoost 1
  EXPECT_NEAR(p->GetTransform().GetLocalScale().x, 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(p->deathPosX, 0.2f);
  RunSeconds(1.0f);
  EXPECT_EQ(p->GetTransform().GetLocalScale().x, 0.8f);
  EXPECT_EQ(p->GetTransform().GetLocalScale().z, 1.0f);
  EXPECT_TRUE(p->reachedMaximum);
  p->isIncreasing = false;
  RunSeconds(1.0f);
  EXPECT_EQ(p->GetTransform().GetLocalScale().x, 0.4f);
  EXPECT_FALSE(p->reachedMaximum);
  EXPECT_EQ(p->deathPosX, 0.0f);
}

// Coming back down undoes the launch: the movement flags return to their resting values and the
// heading turns from Down to Up.
TEST_F(PlayerTest, BackAtTheStartSideItRestsReadyForANewDrag) {
  Load("PlayerLaunchLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  p->GetTransform().SetPosition({-1.0f, -3.0f, 0.0f});
  p->direction = Player::Direction::Down;
  Launch(*p);
  RunSeconds(1.0f);
  EXPECT_FALSE(p->isMoving);
  EXPECT_FALSE(p->started);
  EXPECT_TRUE(p->reachedSide);
  EXPECT_EQ(p->direction, Player::Direction::Up);
  EXPECT_EQ(p->CurrentRotation(), 0.0f);
}

// From y 3 the travel limit of 4.295001 is under half a second away, and the finish stops the
// character before it. The next level is still pending after one second because it follows 2 s
// after arrival.
TEST_F(PlayerTest, TheFinishSideStopsItAndSchedulesTheNextLevel) {
  Load("PlayerLaunchLevel");
  RunFrames(1);
  Player* p = PlayerNamed();
  p->GetTransform().SetPosition({-1.0f, 3.0f, 0.0f});
  Launch(*p);
  RunSeconds(1.0f);
  EXPECT_TRUE(p->finishPlayer);
  EXPECT_FALSE(p->isMoving);
  EXPECT_TRUE(p->IsInvoking("NextLevel"));
  EXPECT_LT(Pos(*p).y, 5.0f - 0.704999f);
}

// fieldObject and prevFollowedSign still refer to the sign when it is destroyed and must then read
// as empty. The direction change therefore uses boost 1, not the sign's 1.5.
TEST_F(PlayerTest, ARemovedSignCountsAsNoSign) {
  Load("PlayerOnSignLevel");
  RunFrames(2);
  Player* p = PlayerNamed();
  DirectionField* sticky = SignAt(0.0f, -2.0f);
  sticky->speedBoost = 1.5f;
  ASSERT_TRUE(p->fieldObject.Is(&sticky->GetObject()));
  p->prevFollowedSign = &sticky->GetObject();
  SceneManager::Instance().Active().Destroy(sticky->GetObject());
  RunFrames(1);
  p->ChangeDirection(Player::Direction::Right);
  EXPECT_EQ(p->speedBoost, 1.0f);
  EXPECT_EQ(p->speed, p->normalSpeed);
  p->SetDirection();  // nothing to act on
  p->Lose();          // drops the followed sign without touching it
  EXPECT_FALSE(p->prevFollowedSign);
}

// Either flag alone must hold the character at exactly the same position, and one frame after it
// clears the travel goes on without a new launch.
TEST_F(PlayerTest, PauseAndAnOpenOfferFreezeTheCharacter) {
  for (bool* flag : {&LevelPause::paused, &LevelPause::upgradeMenu}) {
    Load("PlayerLaunchLevel");
    RunFrames(1);
    Player* p = PlayerNamed();
    Launch(*p);
    RunFrames(5);
    Vec3 before = Pos(*p);
    *flag = true;
    RunFrames(30);
    EXPECT_EQ(Pos(*p), before);
    *flag = false;
    RunFrames(1);
    EXPECT_GT(Pos(*p).y, before.y);
  }
}
