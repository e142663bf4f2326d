#include <gtest/gtest.h>

#include "state/SolutionWatch.h"

// A recorded touch keeps its place in the world on another screen: the
// recording's 1080x1920 screen shows 10 units of height (192 pixels a unit).
TEST(SolutionWatch, RecordedTouchesKeepTheirWorldPlaceOnAnotherScreen) {
  struct Case {
    Vec2 screen;
    float cameraSize;
    Vec2 expected;  // where the recorded touch at (770, 288) lands
  };
  // 1080x2340 with a camera of 5.5 units: 2340 / 11 = 212.73 pixels a unit;
  // (770 - 540) / 192 = 1.198 units right of the centre, (288 - 960) / 192 = 3.5 units below.
  for (const Case& c :
       {Case{{1080, 1920}, 5.0f, {770.0f, 288.0f}}, Case{{1080, 2340}, 5.5f, {794.8f, 425.5f}},
        Case{{540, 960}, 5.0f, {385.0f, 144.0f}}}) {
    std::vector<InputEvent> events{InputEvent::Make(InputEventKind::Down, {770.0f, 288.0f})};
    SolutionWatch::FitToScreen(events, c.screen, c.cameraSize);
    EXPECT_NEAR(events[0].position.x, c.expected.x, 0.1f) << c.screen.y;
    EXPECT_NEAR(events[0].position.y, c.expected.y, 0.1f) << c.screen.y;
  }
}
