#include <gtest/gtest.h>

#include <cmath>

#include "ElementFixture.h"
#include "level/Events.h"

class EventsTest : public ElementFixture {
 protected:
  // A copy at its waiting place (the copy takes the given pose, not the template's).
  static Events& MakeEvent(const std::string& templ, Vec3 at, float speed) {
    Events& e = Make<Events>(templ, at);
    e.speed = speed;
    return e;
  }
  static constexpr Vec3 kRight{2.8f, 0, 6}, kLeft{-2.8f, 0, 6}, kCross{-2.71f, 1, 6};
  static constexpr Vec3 kRise{0, -4.48f, 6}, kTop{2.365f, 4.22f, 6};
};

TEST_F(EventsTest, SidePiecesStartAtOneOfFiveHeights) {
  for (int i = 0; i < 10; ++i) {
    Events& e = i % 2 ? MakeEvent("event_left", kLeft, 1.0f) : MakeEvent("event_right", kRight, 1.0f);
    Step(0.01f);
    float y = Pos(e).y + 2.5f;
    EXPECT_EQ(y, std::round(y));
    EXPECT_GE(y, 0.0f);
    EXPECT_LE(y, 4.0f);
    EXPECT_TRUE(e.can);
  }
}

TEST_F(EventsTest, FromTheRightSlidesInWaitsThreeSecondsAndGoesBackOnThePlainClock) {
  GameSettings::gameSpeed = 0.5f;                      // events ignore slow motion
  Events& e = MakeEvent("event_right", kRight, 2.4f);  // 0.15 a frame of 1/16 s
  const float dt = 0.0625f;
  Step(dt);
  e.eventStart = true;
  Step(dt);  // the run begins: its end is scheduled once, 3 s from now
  EXPECT_NEAR(Pos(e).x, 2.65f, 1e-5f);
  EXPECT_FALSE(e.can);
  EXPECT_TRUE(e.IsInvoking("Timer"));
  Step(dt, 3);
  EXPECT_FLOAT_EQ(Pos(e).x, 2.47f);
  Step(dt, 43);  // 2.875 s into the run
  EXPECT_TRUE(e.eventStart);
  Step(dt, 3);
  EXPECT_FALSE(e.eventStart);
  for (int i = 0; i < 3 && Pos(e).x < 2.8f; ++i) Step(dt);
  EXPECT_FLOAT_EQ(Pos(e).x, 2.8f);
  EXPECT_FALSE(e.can);
  Step(dt);  // back at the edge: a new height, ready again
  EXPECT_TRUE(e.can);
  EXPECT_LE(std::fabs(Pos(e).y), 2.5f);
  EXPECT_FALSE(e.IsInvoking("Timer"));
}

TEST_F(EventsTest, CrossingPieceSpinsAcrossAndComesBackClearOfTheLeftPiece) {
  Events& left = MakeEvent("event_left", kLeft, 1.0f);
  Events& cross = MakeEvent("event_crossing", kCross, 10.0f);
  cross.GetTransform().SetRotation(90.0f);
  Step(0.01f);
  cross.eventStart = true;
  Step(0.1f);
  EXPECT_NEAR(cross.GetTransform().GetRotation(), 90.0f - 40.0f, 1e-4f);
  int frames = 1;
  while (cross.eventStart && frames < 100) {
    Step(0.1f);
    ++frames;
  }
  EXPECT_FALSE(cross.eventStart);
  EXPECT_EQ(frames, 6);  // from -2.71 at 1 unit a frame, past 2.71 on the sixth
  EXPECT_EQ(Pos(cross).x, -2.71f);
  EXPECT_EQ(cross.GetTransform().GetRotation(), 90.0f);
  EXPECT_GE(std::fabs(Pos(cross).y - Pos(left).y), 0.436f);
}

TEST_F(EventsTest, RisingAndTopPiecesRunTheirPatterns) {
  Events& rise = MakeEvent("event_rising", kRise, 10.0f);
  Events& top = MakeEvent("event_top", kTop, 1.0f);
  Step(0.1f);
  EXPECT_LE(std::fabs(Pos(rise).x), 1.05f);
  rise.eventStart = top.eventStart = true;
  for (int i = 0; i < 12 && rise.eventStart; ++i) Step(0.1f);
  EXPECT_FALSE(rise.eventStart);
  EXPECT_EQ(Pos(rise).y, -4.48f);
  EXPECT_LE(std::fabs(Pos(rise).x), 1.05f);
  EXPECT_FLOAT_EQ(Pos(top).y, 3.96f);

  top.Timer();
  Step(0.1f, 3);  // 3.96 back up to 4.22 at 0.1 a frame
  EXPECT_FALSE(top.can);
  Step(0.1f);
  EXPECT_TRUE(top.can);
  EXPECT_EQ(std::fabs(Pos(top).x), 2.365f);
  EXPECT_EQ(Pos(top).y, 4.22f);
}
