#include <gtest/gtest.h>

#include <set>

#include "SceneTestSupport.h"
#include "level/EventStarter.h"
#include "platform/core/Random.h"

// The five scenery pieces of a level and their starter, loaded from a scene
// file: the starter picks a piece at 1 s and every 3 s, never the same twice in a row, and every
// piece keeps inside its lane.
TEST_F(SceneTest, EventStarterRunsTheFivePiecesOfALevelInTurn) {
  GameSettings::ResetState();
  Random::Seed(3);
  Load("EventStarterLevel");
  EventStarter* starter = Find("Events")->GetComponent<EventStarter>();
  ASSERT_NE(starter, nullptr);
  ASSERT_EQ(starter->events.size(), 5u);
  std::set<int> started;
  int last = -1, picks = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    RunFrames(1);
    if (starter->IsInvoking("StartEvent") && starter->lastEvent != last && frame > 60) {
      EXPECT_NE(starter->lastEvent, last);
      last = starter->lastEvent;
      started.insert(last);
      ++picks;
    }
    for (const auto& ref : starter->events) {
      Vec3 p = ref->GetTransform().GetPosition();
      EXPECT_LE(std::fabs(p.x), 2.81f) << ref->GetObject().name;
      EXPECT_LE(p.y, 5.36f + ref->speed / 60.0f) << ref->GetObject().name;
    }
  }
  EXPECT_EQ(picks, 13);  // at 1 s, then every 3 s
  EXPECT_GE(started.size(), 3u);
  GameSettings::ResetState();
}
