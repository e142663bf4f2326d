/*
 * Runs a starter over a short list of events and watches which one has its start flag raised. The
 * first start comes 1 s after set-up and later ones every 3 s; with two events the choice
 * alternates, with one it repeats, and an empty list is logged.
 */
#include <gtest/gtest.h>

#include "ElementFixture.h"
#include "level/EventStarter.h"

class EventStarterTest : public ElementFixture {
 protected:
  static Events& Piece(const char* name) {
    Object& o = SceneManager::Instance().Active().CreateObject(name);
    return *o.AddComponent<Events>();  // eventType 0: stays put
  }
};

TEST_F(EventStarterTest, TwoEventsAlternateEveryThreeSecondsStartingWithTheSecond) {
  Events& a = Piece("A");
  Events& b = Piece("B");
  Object& o = SceneManager::Instance().Active().CreateObject("Starter");
  EventStarter& starter = *o.AddComponent<EventStarter>();
  starter.events = {{"A", &a}, {"B", &b}};
  // The first of these frames does the set-up, so four frames of 0.25 s amount to 0.75 s of
  // waiting.
  Step(0.25f, 4);
  EXPECT_FALSE(b.eventStart);
  Step(0.25f);  // 1 s after set-up
  EXPECT_TRUE(b.eventStart);
  EXPECT_FALSE(a.eventStart);
  EXPECT_EQ(starter.lastEvent, 1);
  const int expected[] = {0, 1, 0, 1};
  for (int index : expected) {
    // Cleared by hand so that a flag seen after the next 3 s must have been raised within them.
    a.eventStart = b.eventStart = false;
    Step(0.25f, 12);
    EXPECT_EQ(starter.lastEvent, index);
    EXPECT_EQ(a.eventStart, index == 0);
    EXPECT_EQ(b.eventStart, index == 1);
  }
}

TEST_F(EventStarterTest, SingleEventRunsEveryTimeAndAnEmptyListIsReported) {
  Events& only = Piece("Only");
  Object& o = SceneManager::Instance().Active().CreateObject("Starter");
  EventStarter& starter = *o.AddComponent<EventStarter>();
  starter.events = {{"Only", &only}};
  Step(0.25f, 5);  // the first start 1 s after set-up
  EXPECT_TRUE(only.eventStart);
  only.eventStart = false;
  Step(0.25f, 12);
  EXPECT_TRUE(only.eventStart);

  Object& empty = SceneManager::Instance().Active().CreateObject("EmptyStarter");
  empty.AddComponent<EventStarter>();
  Step(0.25f);
  EXPECT_TRUE(Log::Contains("no events to start"));
}
