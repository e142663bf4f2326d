#pragma once

#include "platform/core/Vec.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the game sees it in this frame.
struct Touch {
  int fingerId = 0;    // small and stable for the life of the touch: 0 for the first finger down
  Vec2 position;       // pixels, y from the bottom of the screen
  Vec2 deltaPosition;  // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
  bool operator==(const Touch&) const = default;
};
