// Rules of the character that the replays cannot show on their own: each case
// holds values worked out by hand from the rule, on a small fixture level.
#include <cmath>

#include "PlayerSceneSupport.h"
#include "level/DirectionField.h"
#include "platform/core/Scene.h"

namespace {
float Degrees360(float a) {
  float r = std::fmod(a, 360.0f);
  return r < 0.0f ? r + 360.0f : r;
}
}  // namespace

class PlayerRules : public PlayerScene {
 protected:
  Player* Start(const std::string& level, const std::string& name = "Player") {
    Load(level);
    RunFrames(1);
    return PlayerNamed(name);
  }
  Object& Put(const std::string& templ, Vec3 at) {
    return SceneLoader::Instantiate(templ, SceneManager::Instance().Active(), at, 0.0f);
  }
  template <class F>
  bool RunUntil(F done, float seconds = 3.0f) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      if (done()) return true;
      RunFrames(1);
    }
    return done();
  }
  // A finger down, a frame, then moved: the move is read on the next frame.
  void Swipe(Vec2 from, Vec2 to) {
    Touch(InputEventKind::Down, 0, from.x, from.y);
    RunFrames(1);
    Touch(InputEventKind::Move, 0, to.x, to.y);
  }
  // A tap in the single-player area, lifted on the next frame.
  void TapAndLift() {
    Tap(540.0f, kTapY);
    RunFrames(1);
    Touch(InputEventKind::Up, 0, 540.0f, kTapY);
  }
};

// Sides at y = 5 and -5 and a 1080x1920 screen: posY is 1. A free heading
// travels along -directionFree. Within posY of its finish side a character
// travelling towards it turns to face along y for good (turning rate 16);
// within posY of its start side, travelling towards it, it only faces along y.
TEST_F(PlayerRules, AFreeHeadingFacesAlongYNearEitherSide) {
  struct Case {
    const char* who;
    float y, freeY;
    float angle;  // 123: left as it was
    bool faster;
  } cases[] = {
      {"Player", 4.05f, -1.0f, 180.0f, true},    {"Player", 3.95f, -1.0f, 123.0f, false},
      {"Player", 4.05f, 1.0f, 123.0f, false},    {"Player", -4.05f, 1.0f, 0.0f, false},
      {"Player", -3.95f, 1.0f, 123.0f, false},   {"Player", -4.05f, -1.0f, 123.0f, false},
      {"Player2", -4.05f, 1.0f, 0.0f, true},     {"Player2", -3.95f, 1.0f, 123.0f, false},
      {"Player2", -4.05f, -1.0f, 123.0f, false}, {"Player2", 4.05f, -1.0f, 180.0f, false},
      {"Player2", 3.95f, -1.0f, 123.0f, false},  {"Player2", 4.05f, 1.0f, 123.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " at y " + std::to_string(c.y) + " free y " + std::to_string(c.freeY));
    GameSettings::coopMode = true;
    Player* p = Start("PlayerCoopLevel", c.who);
    float rate = p->rotationSpeed;
    p->direction = Player::Direction::Free;
    p->directionFree = {0.0f, c.freeY, 0.0f};
    p->directionAngle = 123.0f;
    Launch(*p);
    p->GetTransform().SetPosition({Pos(*p).x, c.y, 0.0f});
    RunFrames(1);
    EXPECT_EQ(p->directionAngle, c.angle);
    EXPECT_EQ(p->rotationSpeed, c.faster ? 16.0f : rate);
  }
}

// The top co-op character travels down and stops 0.704999 (plus maxY) above its
// finish side; a bare side object at y = -10 lets it get there.
TEST_F(PlayerRules, TheTopCoopCharacterStopsJustShortOfItsFinishSide) {
  GameSettings::coopMode = true;
  Player* p = Start("PlayerLimitCoop", "Player2");
  Launch(*p);
  RunSeconds(6.0f);
  EXPECT_EQ(Pos(*p).y, -10.0f + 0.704999f);  // -9.295001, not -9.295
  EXPECT_NE(Pos(*p).y, -10.0f + 0.705f);
  EXPECT_FALSE(p->finishPlayer);

  SetScreen(1080, 2160);  // tall: maxY 0.5 more
  p = Start("PlayerLimitCoop", "Player2");
  Launch(*p);
  RunSeconds(6.0f);
  EXPECT_NEAR(Pos(*p).y, -10.0f + 0.704999f + 0.5f, 1e-5f);
}

// Enlarged, the limits narrow by 0.2 on both sides: lost beyond 2.1 and -2.1.
TEST_F(PlayerRules, AGrownCharacterIsLostBeyondTwoPointOneOnEitherSide) {
  struct Case {
    float x;
    bool loses;
  } cases[] = {{2.09f, false}, {2.11f, true}, {-2.09f, false}, {-2.11f, true}};
  for (const Case& c : cases) {
    Player* p = Start("PlayerLaunchLevel");
    p->isIncreasing = true;
    RunFrames(1);  // growth narrows the limits
    p->GetTransform().SetPosition({c.x, -4.1f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(p->isLosing, c.loses) << "x " << c.x;
  }
}

// The pull to an automatic sign and the speed after it: normalSpeed (3) times
// b = min(1.25 x the character's speedBoost, 1.5); the boost itself stays.
TEST_F(PlayerRules, AnAutomaticSignPullsAndReleasesAtMostOneAndAHalfTimesTheNormalSpeed) {
  struct Case {
    float boost, b;
  } cases[] = {{1.0f, 1.25f}, {1.1f, 1.375f}, {1.2f, 1.5f}, {1.5f, 1.5f}, {2.0f, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boost);
    Load("PlayerAutomaticLevel");  // the sign at (0, -2), pointing up
    Player* p = PlayerNamed();
    p->speedBoost = c.boost;
    p->GetTransform().SetPosition({0.0f, -2.6f, 0.0f});
    RunFrames(2);
    ASSERT_TRUE(p->followTarget);
    float before = Pos(*p).y;
    RunFrames(1);
    EXPECT_NEAR(Pos(*p).y - before, 3.0f * c.b / 60.0f, 1e-5f) << "one frame of the pull";
    ASSERT_TRUE(RunUntil([&] { return !p->followTarget; }, 1.0f));
    EXPECT_FLOAT_EQ(p->speed, 3.0f * c.b);
    EXPECT_EQ(p->speedBoost, c.boost);
    EXPECT_EQ(p->direction, Player::Direction::Up);
    EXPECT_EQ(Pos(*p).x, 0.0f);
    EXPECT_EQ(Pos(*p).y, -2.0f);
  }
}

// Of swipe, swipeMove, swipeSticky, swipeStickyMove and sticky_follow, a swipe
// acts only when exactly one is set: a swipe sign with a second flag is no swipe sign.
TEST_F(PlayerRules, ASwipeKindNeedsExactlyOneSwipeFlag) {
  struct Case {
    const char* label;
    bool DirectionFieldBase::*second;  // besides `swipe`, or null
  } cases[] = {{"swipe alone", nullptr},
               {"and sticky_follow", nullptr},
               {"and swipeMove", &DirectionFieldBase::swipeMove},
               {"and swipeSticky", &DirectionFieldBase::swipeSticky},
               {"and swipeStickyMove", &DirectionFieldBase::swipeStickyMove}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Player* p = Start("PlayerOnSignLevel");
    DirectionField* f = SignAt(-2.0f, 2.0f);
    ASSERT_TRUE(f && f->swipe);
    if (c.second) f->*c.second = true;
    if (std::string(c.label) == "and sticky_follow") f->sticky_follow = true;
    p->GetTransform().SetPosition({-2.0f, 2.0f, 0.0f});
    RunFrames(1);
    ASSERT_TRUE(p->touchField);
    Launch(*p);
    Swipe({500.0f, 800.0f}, {560.0f, 800.0f});
    RunFrames(1);
    EXPECT_EQ(p->direction, c.second || f->sticky_follow ? Player::Direction::Up : Player::Direction::Right);
    Touch(InputEventKind::Up, 0, 560.0f, 800.0f);
    RunFrames(1);
  }
}

// A spinning sticky sign turns 45 degrees a step at 180 degrees a second,
// clockwise (down) or anticlockwise (up), and the character with it. Let go at
// rotation z, the character travels along (-sin z, cos z) and turns to z - 180.
TEST_F(PlayerRules, ASpinningStickySignTurnsTheCharacterAndSendsItOnFromItsNewRotation) {
  struct Case {
    bool clockwise;
    float sign, character;  // rotations after one step, from 0 and 180
    float travelX, travelY;
  } cases[] = {{true, 315.0f, 135.0f, -0.70710678f, -0.70710678f},
               {false, 45.0f, 225.0f, 0.70710678f, -0.70710678f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockwise ? "clockwise" : "anticlockwise");
    Player* p = Start("ContactLevel");
    Object& sign = Put("sign_spinning_sticky", {0.0f, -3.0f, 1.0f});
    auto* f = sign.GetComponent<DirectionField>();
    f->isClockwise = c.clockwise;
    p->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
    p->GetTransform().SetRotation(180.0f);
    Launch(*p);
    RunFrames(1);
    ASSERT_TRUE(p->touchField);
    TapAndLift();
    RunFrames(1);
    ASSERT_TRUE(p->isSticking);
    EXPECT_TRUE(f->startSpinning);
    RunSeconds(0.4f);  // the step takes 0.25 s; the pause after it 0.5 s
    EXPECT_NEAR(Degrees360(sign.transform.GetRotation()), c.sign, 1e-3f);
    EXPECT_NEAR(Degrees360(p->GetTransform().GetRotation()), c.character, 1e-3f);
    EXPECT_NEAR(Degrees360(p->directionAngle), c.character, 1e-3f);
    TapAndLift();
    RunFrames(1);
    EXPECT_FALSE(p->isSticking);
    EXPECT_FALSE(f->startSpinning);
    EXPECT_EQ(p->direction, Player::Direction::Free);
    EXPECT_NEAR(-p->directionFree.x, c.travelX, 1e-5f);
    EXPECT_NEAR(-p->directionFree.y, c.travelY, 1e-5f);
    EXPECT_NEAR(Degrees360(p->directionAngle), Degrees360(c.character - 180.0f), 1e-3f);
    EXPECT_FLOAT_EQ(p->speed, 3.0f);
  }
}

// A bounce off a jelly reverses the heading; a fast jelly also hands over a
// speedBoost of 1.5, so the character goes on at 4.5.
TEST_F(PlayerRules, AFastJellyBouncesTheCharacterOnAtOneAndAHalfTimesItsSpeed) {
  struct Case {
    const char* jelly;
    float boost, speed;
  } cases[] = {{"jelly", 1.0f, 3.0f}, {"jelly_fast", 1.5f, 4.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jelly);
    Player* p = Start("ContactLevel");
    Put(c.jelly, {0.0f, -2.5f, 1.0f});
    Launch(*p);
    ASSERT_TRUE(RunUntil([&] { return p->direction == Player::Direction::Down; }, 1.0f));
    EXPECT_EQ(p->speedBoost, c.boost);
    EXPECT_FLOAT_EQ(p->speed, c.speed);
    float y = Pos(*p).y;
    RunFrames(6);
    EXPECT_NEAR(y - Pos(*p).y, c.speed * 0.1f, 1e-4f);
  }
}

// A destructible swipe-moving sign is not used up by a tap or by a swipe
// across its axis; a swipe along it carries the character one step (1 unit in
// 0.2 s) and uses the sign up when the step ends.
TEST_F(PlayerRules, ADestructibleSwipeMovingSignIsUsedUpByItsStepOnly) {
  Player* p = Start("ContactLevel");
  Object& sign = Put("sign_swipe_move", {0.0f, -3.0f, 1.0f});
  auto* f = sign.GetComponent<DirectionField>();
  f->destructable = true;
  p->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
  Launch(*p);
  p->speed = 0.0f;
  RunFrames(1);
  ASSERT_TRUE(p->touchField);
  TapAndLift();
  RunFrames(1);
  EXPECT_EQ(sign.tag, "Direction") << "a tap does not use it up";
  EXPECT_FALSE(f->destroying);
  Swipe({500.0f, 800.0f}, {500.0f, 860.0f});  // up: across a horizontal sign's axis
  RunFrames(1);
  EXPECT_EQ(sign.tag, "Direction") << "a swipe across does not use it up";
  EXPECT_FALSE(f->startMoving);
  Touch(InputEventKind::Move, 0, 560.0f, 860.0f);  // right: along the axis
  RunFrames(1);
  EXPECT_TRUE(f->startMoving);
  EXPECT_EQ(p->speed, 0.0f);
  RunSeconds(0.1f);
  EXPECT_EQ(sign.tag, "Direction") << "not before the step ends";
  EXPECT_GT(sign.transform.GetPosition().x, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return f->destroying; }, 0.3f));
  EXPECT_EQ(sign.tag, "Untagged");
  EXPECT_FLOAT_EQ(sign.transform.GetPosition().x, 1.0f);
  EXPECT_NEAR(Pos(*p).x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(p->speed, 3.0f);
}
