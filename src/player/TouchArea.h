#pragma once

#include "platform/core/Vec.h"

// The part of the screen a character takes taps and its start drag from.
// Bounds are pixels with y counted from the top; every touch test of the game
// goes through here.
struct TouchArea {
  float x1 = 0.0f;
  float y1 = 0.0f;
  float x2 = 0.0f;
  float y2 = 0.0f;

  // Height of the strip at the top that holds the in-level controls: 200 of 1920.
  static float TopStrip(int height);
  // Half height of the co-op neutral band: `range` reference pixels of 1920.
  static float Band(int height, float range);
  // Half the screen height, cut to whole pixels first.
  static float Middle(int height);

  // Single player (coop false) or co-op role 1 or 2.
  static TouchArea ForRole(int width, int height, float range, bool coop, int role);
  // Where a touch counts for the drag; y from the bottom, strict bounds.
  static bool InDragArea(Vec2 p, int width, int height, float range, bool coop, int role);
  // Where the followed finger is looked for; y from the bottom, strict bounds.
  static bool InEarliestZone(Vec2 p, int height, float range, bool coop, int role);
  // The bounds, inclusive, hold a point p given with y from the bottom.
  bool Contains(Vec2 p, int height) const;
  // They hold touch `touchNr` of this frame (false for a touch that does not exist).
  bool ContainsTouch(int touchNr) const;
};
