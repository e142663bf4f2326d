#pragma once

#include "platform/core/Vec.h"

class Player;

// The character's fingers: before the start it follows the earliest finger in
// its part of the screen and sets off when that finger lifts; on the way it
// reads swipes and tells the character their direction.
class TouchControl {
 public:
  explicit TouchControl(Player& owner) : p_(owner) {}

  float moveSpeed = 0.1f;        // share of the distance to the finger per examined touch, used within 0..1
  float swipeThreshold = 20.0f;  // pixels of travel that make a swipe
  int earliestTouch1 = 0;        // index of the finger character 1 follows; the touch count + 1 when none
  int earliestTouch2 = 0;
  Vec3 mousePosition;              // world position of the followed finger
  Vec2 fingerDown;                 // pixels: where the finger is now
  Vec2 fingerUp;                   // pixels: where the current gesture started
  bool checkTouch = true;          // the current touch may still make a swipe
  bool checkTouchSwimming = true;  // the same in free movement
  bool detectSwipeOnlyAfterRelease = true;

  // Touch `touchNr` lies in this character's tap area.
  bool InTouchArea(int touchNr) const;
  // The start drag, every frame before the start.
  void Drag();
  // The swipe gesture, every frame while the character travels.
  void Swipe();

 private:
  bool InDragArea(Vec2 position) const;
  bool InEarliestZone(Vec2 position) const;
  int& EarliestTouch();
  void FollowTouch(int index);
  void CheckSwipe();

  Player& p_;
};
