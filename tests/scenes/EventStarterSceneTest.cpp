#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SceneTestSupport.h"
#include "level/EventStarter.h"
#include "platform/core/Random.h"

// The five scenery pieces of a level and their starter, loaded from a scene
// file: the starter picks a piece at 1 s and every 3 s after, never the one
// it picked last (so never piece 0 first), and every piece keeps inside its lane.
TEST_F(SceneTest, EventStarterRunsTheFivePiecesOfALevelInTurn) {
  GameSettings::ResetState();
  Random::Seed(3);
  Load("EventStarterLevel");
  EventStarter* starter = Find("Events")->GetComponent<EventStarter>();
  ASSERT_NE(starter, nullptr);
  ASSERT_EQ(starter->events.size(), 5u);
  // Pick n falls at frame 60 + 180 n; the picks are read between them, where
  // lastEvent holds still, and two frames either side of each pick.
  constexpr int kPicks = 13;  // at 1, 4, ... 37 s of a 40 s run
  auto pickFrame = [](int n) { return 60 + 180 * n; };
  std::vector<int> picks;
  std::set<int> started;
  for (int frame = 1; frame <= 60 * 40; ++frame) {
    RunFrames(1);
    if (frame == pickFrame(0) - 2) {
      EXPECT_EQ(starter->lastEvent, 0) << "nothing is picked before 1 s";
    }
    for (int n = 1; n < kPicks; ++n) {
      if (frame == pickFrame(n) - 2) {
        EXPECT_EQ(starter->lastEvent, picks.back()) << "pick " << n << " comes early";
      }
    }
    for (int n = 0; n < kPicks; ++n)
      if (frame == pickFrame(n) + 2) {
        picks.push_back(starter->lastEvent);
        started.insert(starter->lastEvent);
      }
    for (const auto& ref : starter->events) {
      Vec3 p = ref->GetTransform().GetPosition();
      EXPECT_LE(std::fabs(p.x), 2.81f) << ref->GetObject().name;
      EXPECT_LE(p.y, 5.36f + ref->speed / 60.0f) << ref->GetObject().name;
    }
  }
  ASSERT_EQ(picks.size(), static_cast<size_t>(kPicks));
  EXPECT_NE(picks[0], 0);
  for (int n = 1; n < kPicks; ++n) EXPECT_NE(picks[n], picks[n - 1]) << "pick " << n;
  EXPECT_GE(started.size(), 3u);
  GameSettings::ResetState();
}
