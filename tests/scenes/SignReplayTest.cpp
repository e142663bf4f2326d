// The sign replays checked at the frames where each kind acts: turned, stuck,
// carried, released with a heading, replaced, arrived. Frames count from the
// level's load; an input line of frame N acts in frame N + 1. The character
// travels 3 units per second, 0.05 a frame, from its launch in frame 13.
#include <cmath>
#include <functional>
#include <optional>

#include "SceneTestSupport.h"
#include "level/DirectionField.h"
#include "player/Player.h"

namespace {
using Dir = Player::Direction;

Object* Named(const char* name) { return SceneManager::Instance().Find(name); }
DirectionField& SignNamed(const char* name) { return *Named(name)->GetComponent<DirectionField>(); }
float X(const Object& o) { return o.transform.GetPosition().x; }
float RotationOf(const Object& o) { return o.transform.GetRotation(); }
// Angles compared on the circle: 360 is 0.
::testing::AssertionResult SameAngle(float actual, float expected) {
  if (std::abs(std::remainder(actual - expected, 360.0f)) < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected << " degrees";
}
// The sign at height y tagged "Direction", if any.
Object* DirectionSignAt(float y) {
  for (auto& o : SceneManager::Instance().Active().Objects())
    if (o->tag == "Direction" && o->transform.GetPosition().y == y) return o.get();
  return nullptr;
}

struct Mark {
  const char* level;
  int frame;
  const char* shows;
  const char* who = "Player";
  std::optional<Dir> heading{};
  std::optional<float> speed{};
  std::optional<bool> sticking{};
  std::optional<float> x{}, y{};
  std::optional<float> directionAngle{};
  std::optional<float> rotation{};
  std::optional<Vec3> directionFree{};
  std::optional<bool> moving{};
  std::function<void(Player&)> also{};  // the sign's side, or a second character
};

const Mark kMarks[] = {
    // Tap signs turn at once where the tap finds the character: launched at -4.1,
    // tapped in frame 75 at y -1.0, tapped again 30 frames (1.5 units) further right.
    {.level = "SignTapLevel",
     .frame = 80,
     .shows = "turned right by the first tap, not moved to the centre",
     .heading = Dir::Right,
     .speed = 3.0f,
     .x = 0.3f,
     .y = -1.0f,
     .directionAngle = 90.0f},
    {.level = "SignTapLevel",
     .frame = 110,
     .shows = "turned up by the second",
     .heading = Dir::Up,
     .x = 1.5f,
     .y = -0.7f,
     .directionAngle = 180.0f},
    {.level = "SignWallsLevel",
     .frame = 120,
     .shows = "turned up by the sign beside the right wall",
     .heading = Dir::Up,
     .x = 2.1f,
     .y = -0.8f,
     .also = [](Player& p) { EXPECT_TRUE(p.checkForOutside); }},
    {.level = "SignTallLevel",
     .frame = 200,
     .shows = "turned right high up the tall level",
     .heading = Dir::Right,
     .x = 0.3f,
     .y = 5.0f},
    {.level = "SignTallLevel",
     .frame = 230,
     .shows = "and up again",
     .heading = Dir::Up,
     .x = 1.5f,
     .y = 5.3f},

    // Co-op: two fingers down in frames 10 and 11, each character follows its own
    // finger (x 0) once for every touch it examines: 0.9^4 of its distance is left.
    {.level = "SignCoopLevel",
     .frame = 14,
     .shows = "bottom character launched from its half",
     .heading = Dir::Up,
     .x = -0.6561f,
     .moving = true},
    {.level = "SignCoopLevel",
     .frame = 14,
     .shows = "top character launched from its half",
     .who = "Player2",
     .heading = Dir::Down,
     .x = 0.6561f,
     .moving = true},
    {.level = "SignCoopLevel",
     .frame = 60,
     .shows = "over its untapped sign, still heading up",
     .heading = Dir::Up,
     .y = -1.7f},
    {.level = "SignCoopLevel",
     .frame = 60,
     .shows = "over its untapped sign, still heading down",
     .who = "Player2",
     .heading = Dir::Down,
     .y = 1.7f},
    {.level = "SignCoopLevel",
     .frame = 185,
     .shows = "both arrived: the level end starts, the next level in 2 s",
     .moving = false,
     .also =
         [](Player& p) {
           EXPECT_TRUE(p.finishPlayer);
           EXPECT_TRUE(Named("Player2")->GetComponent<Player>()->finishPlayer);
           EXPECT_TRUE(p.isFinished);
           EXPECT_TRUE(p.IsInvoking("NextLevel"));
           EXPECT_EQ(SceneManager::Instance().ActiveName(), "SignCoopLevel");
         }},

    // Automatic signs pull without a tap at 3 x min(1 x 1.25, 1.5) = 3.75 and send
    // the character on from their centre at that speed; its own boost stays 1.
    {.level = "SignAutomaticLevel",
     .frame = 65,
     .shows = "pulled towards the first sign",
     .speed = 0.0f,
     .also =
         [](Player& p) {
           EXPECT_TRUE(p.followTarget);
           EXPECT_TRUE(p.swipeSpinning);
         }},
    {.level = "SignAutomaticLevel",
     .frame = 80,
     .shows = "sent right from the centre (0, -1) in frame 71",
     .heading = Dir::Right,
     .speed = 3.75f,
     .x = 9 * 3.75f / 60,
     .y = -1.0f,
     .also =
         [](Player& p) {
           EXPECT_FALSE(p.followTarget);
           EXPECT_TRUE(p.swipeSpinning) << "spins on until something clears it";
           EXPECT_EQ(p.speedBoost, 1.0f);
         }},
    {.level = "SignAutomaticLevel",
     .frame = 100,
     .shows = "sent up from the second sign's centre",
     .heading = Dir::Up,
     .speed = 3.75f,
     .x = 1.5f},

    // A plain moving sign first travels left, 1 unit a second, and turns at
    // start - pos2; a swipe right carries the character one movingStep (1) on.
    {.level = "SignMovingLevel",
     .frame = 60,
     .shows = "moving sign at the left end of its track",
     .also = [](Player&) { EXPECT_NEAR(X(*Named("Sign")), -1.0f, 1e-3f); }},
    // The end counts in the frame whose sum of steps first reaches it: one step (1/60) of leeway.
    {.level = "SignMovingLevel",
     .frame = 90,
     .shows = "and half way back",
     .also =
         [](Player&) {
           EXPECT_NEAR(X(*Named("Sign")), -0.5f, 1.0f / 60 + 1e-4f);
           EXPECT_TRUE(SignNamed("Sign").move1);
         }},
    {.level = "SignMovingLevel",
     .frame = 133,
     .shows = "carried right by the swipe-moving sign",
     .speed = 0.0f,
     .also =
         [](Player& p) {
           Object* sign = Named("SwipeMoveSign");
           EXPECT_TRUE(sign->GetComponent<DirectionField>()->playerSticks);
           EXPECT_GT(X(*sign), 0.0f);
           EXPECT_LT(X(*sign), 1.0f);
           EXPECT_NEAR(p.GetTransform().GetPosition().x, X(*sign), 1e-4f);
         }},
    {.level = "SignMovingLevel",
     .frame = 145,
     .shows = "released one step on at the normal speed",
     .heading = Dir::Up,
     .speed = 3.0f,
     .x = 1.0f,
     .also =
         [](Player&) {
           DirectionField& sign = SignNamed("SwipeMoveSign");
           EXPECT_NEAR(X(*Named("SwipeMoveSign")), 1.0f, 1e-4f);
           EXPECT_FALSE(sign.startMoving);
           EXPECT_FALSE(sign.playerSticks);
         }},

    // A placeholder turns into a real sign only once the character has left it.
    {.level = "SignPlaceholderLevel",
     .frame = 50,
     .shows = "passing the placeholder: nothing to act on",
     .also =
         [](Player& p) {
           EXPECT_FALSE(p.touchField);
           EXPECT_EQ(DirectionSignAt(-2.0f), nullptr);
           EXPECT_NE(SceneManager::Instance().FindWithTag("DirectionDeactivated"), nullptr);
         }},
    {.level = "SignPlaceholderLevel",
     .frame = 75,
     .shows = "left behind: a real sign where the placeholder moved to",
     .also =
         [](Player&) {
           EXPECT_EQ(SceneManager::Instance().FindWithTag("DirectionDeactivated"), nullptr);
           Object* sign = DirectionSignAt(-2.0f);
           ASSERT_NE(sign, nullptr);
           EXPECT_GE(X(*sign), -0.5f);
           EXPECT_LE(X(*sign), 0.5f);
           EXPECT_NE(X(*sign), 0.0f) << "replaced where it had moved to, not at its start";
           EXPECT_TRUE(SameAngle(RotationOf(*sign), 90.0f)) << "pointing up like the placeholder";
         }},
    {.level = "SignPlaceholderLevel",
     .frame = 205,
     .shows = "on the way down it overlaps the real sign",
     .heading = Dir::Down,
     .also =
         [](Player& p) {
           EXPECT_TRUE(p.touchField);
           EXPECT_TRUE(p.fieldObject.Is(DirectionSignAt(-2.0f)));
         }},
    {.level = "SignPlaceholderLevel",
     .frame = 265,
     .shows = "back at its start side: resting, facing up",
     .heading = Dir::Up,
     .speed = 3.0f,
     .rotation = 0.0f,
     .moving = false,
     .also =
         [](Player& p) {
           EXPECT_FALSE(p.started);
           EXPECT_TRUE(p.reachedSide);
         }},

    // A rotating sign tapped at 1.5 x 73 = 109.5 degrees snaps to 90: straight up.
    {.level = "SignRotatingLevel",
     .frame = 80,
     .shows = "sent along the rotating sign's snapped 90 degrees",
     .heading = Dir::Free,
     .x = 0.0f,
     .directionAngle = 180.0f,
     .directionFree = Vec3{0.0f, -1.0f, 0.0f}},
    // The spinning sticky sign (180 per second, steps of 90, 0.5 s apart) turns the
    // character it holds from 180 to 270, then to 360.
    {.level = "SignRotatingLevel",
     .frame = 160,
     .shows = "stuck on the spinning sign after one step",
     .speed = 0.0f,
     .sticking = true,
     .rotation = 270.0f,
     .also = [](Player&) { EXPECT_TRUE(SameAngle(RotationOf(*Named("SpinningSign")), 90.0f)); }},
    {.level = "SignRotatingLevel",
     .frame = 220,
     .shows = "after the second step",
     .sticking = true,
     .rotation = 0.0f,
     .also = [](Player&) { EXPECT_TRUE(SameAngle(RotationOf(*Named("SpinningSign")), 180.0f)); }},
    // Let go at rotation z = 0: along (-sin z, cos z) = (0, 1), directionAngle z - 180.
    {.level = "SignRotatingLevel",
     .frame = 230,
     .shows = "let go upwards from its rotation 0",
     .heading = Dir::Free,
     .speed = 3.0f,
     .sticking = false,
     .directionAngle = -180.0f,
     .directionFree = Vec3{0.0f, -1.0f, 0.0f},
     .also = [](Player&) { EXPECT_FALSE(SignNamed("SpinningSign").startSpinning); }},
    // 67.5 / 45 is half way: the even step 2, so 90.
    {.level = "SignSnapLevel",
     .frame = 60,
     .shows = "the sign at 67.5 degrees sends it along 90",
     .heading = Dir::Free,
     .directionAngle = 180.0f,
     .directionFree = Vec3{0.0f, -1.0f, 0.0f}},

    // The following sign (1.5 a second, left first) carries the character from the
    // tap in frame 55 to the one in frame 90: 35 frames of 0.025.
    {.level = "SignStickyMoreLevel",
     .frame = 60,
     .shows = "riding the following sign left",
     .speed = 0.0f,
     .sticking = true,
     .x = -0.15f,
     .also =
         [](Player& p) {
           EXPECT_TRUE(SignNamed("MovingSignFollow").playerSticks);
           EXPECT_NEAR(X(*Named("MovingSignFollow")), p.GetTransform().GetPosition().x, 1e-4f);
         }},
    {.level = "SignStickyMoreLevel",
     .frame = 95,
     .shows = "let go where the sign stopped",
     .heading = Dir::Up,
     .speed = 3.0f,
     .sticking = false,
     .x = -0.875f,
     .also =
         [](Player&) {
           DirectionField& sign = SignNamed("MovingSignFollow");
           EXPECT_FALSE(sign.startMoving);
           EXPECT_TRUE(sign.playerFollowSign) << "followed until the next sign";
         }},
    {.level = "SignStickyMoreLevel",
     .frame = 126,
     .shows = "stuck by the swipe-sticky sign",
     .speed = 0.0f,
     .sticking = true,
     .also = [](Player&) { EXPECT_FALSE(SignNamed("MovingSignFollow").playerFollowSign); }},
    {.level = "SignStickyMoreLevel",
     .frame = 130,
     .shows = "sent up by the swipe",
     .heading = Dir::Up,
     .speed = 3.0f,
     .sticking = false},
    // The swipe-sticky moving sign steps 1 unit left at 1.5 a second, then pauses 0.5 s.
    {.level = "SignStickyMoreLevel",
     .frame = 220,
     .shows = "carried left by the swipe-sticky moving sign",
     .speed = 0.0f,
     .sticking = true,
     .also =
         [](Player& p) {
           float x = X(*Named("SwipeStickyMoveSign"));
           EXPECT_GT(x, -1.875f);
           EXPECT_LT(x, -0.875f);
           EXPECT_NEAR(p.GetTransform().GetPosition().x, x, 1e-4f);
         }},
    {.level = "SignStickyMoreLevel",
     .frame = 245,
     .shows = "one step on, pausing",
     .sticking = true,
     .x = -1.875f,
     .also = [](Player&) { EXPECT_NEAR(X(*Named("SwipeStickyMoveSign")), -1.875f, 1e-4f); }},
    {.level = "SignStickyMoreLevel",
     .frame = 260,
     .shows = "sent up by the swipe from there",
     .heading = Dir::Up,
     .speed = 3.0f,
     .sticking = false,
     .x = -1.875f,
     .also =
         [](Player&) {
           DirectionField& sign = SignNamed("SwipeStickyMoveSign");
           EXPECT_FALSE(sign.startMoving);
           EXPECT_FALSE(sign.playerSticks);
         }},
};

class SignReplay : public SceneTest {
 protected:
  void Expect(const Mark& m, Player& p) {
    Vec3 at = p.GetTransform().GetPosition();
    if (m.heading) {
      EXPECT_EQ(p.direction, *m.heading);
    }
    if (m.speed) {
      EXPECT_FLOAT_EQ(p.speed, *m.speed);
    }
    if (m.sticking) {
      EXPECT_EQ(p.isSticking, *m.sticking);
    }
    if (m.x) {
      EXPECT_NEAR(at.x, *m.x, 1e-4f);
    }
    if (m.y) {
      EXPECT_NEAR(at.y, *m.y, 1e-4f);
    }
    if (m.directionAngle) {
      EXPECT_NEAR(p.directionAngle, *m.directionAngle, 1e-3f);
    }
    if (m.rotation) {
      EXPECT_TRUE(SameAngle(p.CurrentRotation(), *m.rotation));
    }
    if (m.directionFree) {
      EXPECT_NEAR(p.directionFree.x, m.directionFree->x, 1e-4f);
      EXPECT_NEAR(p.directionFree.y, m.directionFree->y, 1e-4f);
    }
    if (m.moving) {
      EXPECT_EQ(p.isMoving, *m.moving);
    }
    if (m.also) m.also(p);
  }
};

TEST_F(SignReplay, EachKindShowsWhatItDoesAtTheFramesWhereItActs) {
  std::string level;
  int frame = 0;
  for (const Mark& m : kMarks) {
    SCOPED_TRACE(std::string(m.level) + " frame " + std::to_string(m.frame) + ": " + m.shows);
    if (level != m.level) {
      level = m.level;
      Bootstrap(level);
      Load(level);
      PlayInput(level + ".input");
      frame = 0;
    }
    RunFrames(m.frame - frame);
    frame = m.frame;
    Object* o = Named(m.who);
    ASSERT_NE(o, nullptr);
    Expect(m, *o->GetComponent<Player>());
  }
}
}  // namespace
