/*
 * Checks spinning tops frame by frame: how set-up fixes their sign and colour, how they turn,
 * travel along a track or orbit a centre, and which markers, line and shadow come with them. Make
 * copies a template and hands it back before it has run, so a test writes its fields first and
 * then calls RunFrames, whose first frame carries out the set-up. The expectations take 60 frames
 * as one second. Tests that loop over cases destroy each top before making the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HookObjectFixture.h"
#include "effects/ShadowObject.h"
#include "level/Spin.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

// Tops copied from their templates into the same near-empty scene as the hook
// objects; fields set before their first frame.
class SpinTest : public HookObjectFixture {
 protected:
  static constexpr Color kMedium{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Color kFast{1.0f, 0.0f, 0.0f, 1.0f};

  // Both tint colours are set here, so a top showing Color{} afterwards was given neither.
  Spin& Make(Vec3 at = {0, 0, 1}, const std::string& templ = "spintop_slow") {
    Object& o = Copy(templ, at);
    Spin& s = *o.GetComponent<Spin>();
    s.medifastColor = kMedium;
    s.fastColor = kFast;
    return s;
  }
  static Vec3 Pos(const Spin& s) { return s.GetTransform().GetPosition(); }
  static Color Tint(const Spin& s) { return s.GetObject().GetComponent<SpriteRenderer>()->color; }
  static int CountNamed(const std::string& name) {
    int n = 0;
    // A destroyed object can still be in the scene's list, so it must not be counted.
    for (auto& o : SceneManager::Instance().Active().Objects()) n += o->name == name && !o->IsDestroyed();
    return n;
  }
};

// The sign comes from the type, the tint from the size alone: 139 keeps the plain Color{}, 140 and
// 200 are medium, 240 and 250 are fast.
TEST_F(SpinTest, SetUpSignsTheSpinAndPicksTheColourFromItsMagnitude) {
  struct Case {
    Spin::SpinType type;
    float speed;
    float expectedSpeed;
    Color expectedTint;
  } cases[] = {
      {Spin::SpinType::Anticlockwise, 200.0f, -200.0f, kMedium},
      {Spin::SpinType::Clockwise, 200.0f, 200.0f, kMedium},
      {Spin::SpinType::Anticlockwise, 250.0f, -250.0f, kFast},
      {Spin::SpinType::Clockwise, 240.0f, 240.0f, kFast},
      {Spin::SpinType::Clockwise, 140.0f, 140.0f, kMedium},
      {Spin::SpinType::Anticlockwise, 139.0f, -139.0f, Color{}},
  };
  for (const Case& c : cases) {
    Spin& s = Make();
    s.spinDirection = c.type;
    // Written unsigned; set-up stores the signed value back into the same field, so Anticlockwise
    // 200 reads -200 after one frame.
    s.spinSpeed = c.speed;
    RunFrames(1);
    EXPECT_EQ(s.spinSpeed, c.expectedSpeed);
    EXPECT_EQ(Tint(s), c.expectedTint) << "spinSpeed " << c.speed;
    s.GetObject().GetScene().Destroy(s.GetObject());
  }
}

TEST_F(SpinTest, SpinFollowsTheGameSpeedAndAPositiveSpeedIncreasesTheAngle) {
  struct Case {
    float gameSpeed;
    Spin::SpinType type;
    float degreesAfterOneSecond;
  } cases[] = {{1.0f, Spin::SpinType::Clockwise, 180.0f},
               {0.5f, Spin::SpinType::Clockwise, 90.0f},
               {1.0f, Spin::SpinType::Anticlockwise, -180.0f}};
  for (const Case& c : cases) {
    GameSettings::gameSpeed = c.gameSpeed;
    Spin& s = Make();
    // Over 60 frames, one second, 180 degrees per second gives 180; at game speed 0.5 it gives 90.
    s.spinSpeed = 180.0f;
    s.spinDirection = c.type;
    RunFrames(60);
    EXPECT_NEAR(s.GetTransform().GetRotation(), c.degreesAfterOneSecond, 1e-3f)
        << "gameSpeed " << c.gameSpeed;
    s.GetObject().GetScene().Destroy(s.GetObject());
  }
}

TEST_F(SpinTest, MovingTopFirstTravelsAsItsRightFlagSaysAndTurnsAtTheEnds) {
  for (bool right : {true, false}) {
    Spin& s = Make({0.5f, 1.0f, 1.0f});
    s.moveSpeed = 2.0f;
    // The ends are start - pos2 and start + pos1: 0.5 - 0.5 = 0 and 0.5 + 1 = 1.5.
    s.pos1 = 1.0f;
    s.pos2 = 0.5f;
    s.right = right;
    RunFrames(3);
    EXPECT_GT((Pos(s).x - 0.5f) * (right ? 1.0f : -1.0f), 0.0f) << "right=" << right;
    float lowest = 10.0f, highest = -10.0f;
    // Three seconds at speed 2 cover 6 units, two full round trips on a track 1.5 long, so both
    // ends are reached.
    for (int i = 0; i < 180; ++i) {
      RunFrames(1);
      lowest = std::min(lowest, Pos(s).x);
      highest = std::max(highest, Pos(s).x);
      ASSERT_EQ(Pos(s).y, 1.0f);
    }
    // A top that overshot an end, even for one frame, would show here.
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    EXPECT_FLOAT_EQ(highest, 1.5f);
    s.GetObject().GetScene().Destroy(s.GetObject());
    RunFrames(1);
  }
}

TEST_F(SpinTest, VerticalTopTravelsUpFirstAndGetsTurnedMarkersAndAScaledLine) {
  Spin& s = Make({1.0f, 0.0f, 1.0f});
  s.direction = Spin::Direction::Vertical;
  s.moveSpeed = 1.0f;
  // Around y 0 the track runs from 0 - 1 = -1 to 0 + 2 = 2, and its middle is 0.5.
  s.pos1 = 2.0f;
  s.pos2 = 1.0f;
  RunFrames(2);
  EXPECT_GT(Pos(s).y, 0.0f);
  EXPECT_EQ(Pos(s).x, 1.0f);
  Object* low = nullptr;
  Object* high = nullptr;
  Object* line = nullptr;
  for (auto& o : SceneManager::Instance().Active().Objects()) {
    if (o->name == "SpintopTrackMarker") (o->transform.GetPosition().y < 0 ? low : high) = o.get();
    if (o->name == "SpintopTrackLine") line = o.get();
  }
  ASSERT_TRUE(low && high && line);
  // Markers and line lie 0.01 deeper than the top.
  EXPECT_EQ(low->transform.GetPosition(), Vec3(1.0f, -1.0f, 1.01f));
  EXPECT_EQ(high->transform.GetPosition(), Vec3(1.0f, 2.0f, 1.01f));
  EXPECT_FLOAT_EQ(low->transform.GetRotation(), 180.0f);
  EXPECT_FLOAT_EQ(high->transform.GetRotation(), 0.0f);
  EXPECT_EQ(high->transform.GetLocalScale(), Vec3(1, 1, 1));  // the template's own scale
  EXPECT_EQ(line->transform.GetPosition(), Vec3(1.0f, 0.5f, 1.01f));
  // Length 3 less 0.6, times 100, less 16.8 gives 223.2.
  EXPECT_FLOAT_EQ(line->transform.GetLocalScale().y, (3.0f - 0.6f) * 100.0f - 16.8f);
  EXPECT_FLOAT_EQ(line->transform.GetLocalScale().x, 0.6f);
}

TEST_F(SpinTest, OnlyATopMovingOnATrackGetsMarkers) {
  struct Case {
    Spin::Direction direction;
    float moveSpeed;
    int markers;
  } cases[] = {{Spin::Direction::Horizontal, 0.0f, 0},
               {Spin::Direction::Rotation, 30.0f, 0},
               {Spin::Direction::Horizontal, 1.0f, 2}};
  for (const Case& c : cases) {
    Spin& s = Make();
    s.direction = c.direction;
    s.moveSpeed = c.moveSpeed;
    s.pos1 = s.pos2 = 1.0f;
    // Set for each case, so the Rotation case has a centre to circle and goes without markers
    // because of its direction alone.
    s.pos.Set(Find("Centre"));
    RunFrames(5);
    EXPECT_EQ(CountNamed("SpintopTrackMarker"), c.markers);
    if (c.moveSpeed == 0.0f) {
      EXPECT_EQ(Pos(s), Vec3(0, 0, 1));
    }
    s.GetObject().GetScene().Destroy(s.GetObject());
    RunFrames(1);
  }
}

TEST_F(SpinTest, OrbitingTopCirclesItsCentreAnticlockwiseAndItsShadowFollows) {
  GameSettings::shadow = true;
  Spin& s = Make({2.0f, 0.0f, 1.0f});
  s.direction = Spin::Direction::Rotation;
  s.spinSpeed = 90.0f;
  s.moveSpeed = 45.0f;  // degrees per second about "Centre"
  s.pos.Set(Find("Centre"));
  RunFrames(120);
  Vec3 p = Pos(s);
  EXPECT_NEAR(std::hypot(p.x, p.y), 2.0f, 1e-4f);
  // A frame turns 0.75 degrees, so the tolerance of 1 allows for a frame's lag.
  EXPECT_NEAR(std::atan2(p.y, p.x) * Mathf::Rad2Deg, 90.0f, 1.0f);  // 2 s at 45°/s
  ASSERT_NE(s.Shadow(), nullptr);
  Object* shadow = &s.Shadow()->GetObject();
  EXPECT_TRUE(s.Shadow()->movement);
  EXPECT_NEAR(shadow->transform.GetPosition().x, p.x - Spin::kShadowDis, 1e-5f);
  EXPECT_NEAR(shadow->transform.GetPosition().y, p.y - Spin::kShadowDis, 1e-5f);
  EXPECT_EQ(shadow->GetComponent<SpriteRenderer>()->sprite.name, "spintop_slow");
}

TEST_F(SpinTest, TopStandingAtZeroDegreesDoesNotOrbit) {
  Spin& s = Make({2.0f, 0.0f, 1.0f});
  s.direction = Spin::Direction::Rotation;
  // Move speed and centre are both given, so the standstill comes from the zero spin speed alone.
  s.spinSpeed = 0.0f;
  s.moveSpeed = 45.0f;
  s.pos.Set(Find("Centre"));
  RunFrames(30);
  EXPECT_EQ(Pos(s), Vec3(2.0f, 0.0f, 1.0f));
}

TEST_F(SpinTest, ChangeDirectionTopShowsItsSpriteAndKeepsItsColourWhenReversed) {
  Spin& s = Make({0, 0, 1}, "spintop_reverse");
  s.spinSpeed = 200.0f;
  s.changeSprite = {"spintop_fast"};
  // Set-up must have run before the sign is flipped below, since set-up signs the speed itself.
  RunFrames(1);
  EXPECT_EQ(s.GetObject().GetComponent<SpriteRenderer>()->sprite.name, "spintop_fast");
  float before = s.GetTransform().GetRotation();
  s.spinSpeed = -s.spinSpeed;  // what the character does on letting go
  RunFrames(10);
  EXPECT_LT(s.GetTransform().GetRotation(), before);
  EXPECT_EQ(Tint(s), kMedium);
}
