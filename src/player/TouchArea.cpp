/*
 * Decides which touches belong to a character. Rectangles measure y down from the top edge while
 * touch positions measure it up from the bottom, so Contains flips y first. In co-op each role has
 * one half, less a band around the middle.
 */
#include "player/TouchArea.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

// Scales with height: 200 pixels at 1920, 100 at 960.
float TouchArea::TopStrip(int height) { return 200.0f * static_cast<float>(height) / 1920.0f; }

float TouchArea::Band(int height, float range) { return range * (static_cast<float>(height) / 1920.0f); }

float TouchArea::Middle(int height) { return static_cast<float>(height / 2); }

TouchArea TouchArea::ForRole(int width, int height, float range, bool coop, int role) {
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  if (!coop) return {0.0f, TopStrip(height), w, h};
  float r = Band(height, range);
  // With height 1920 and range 100, role 2 gets 0 to 860 from the top and the other role 1060 to
  // 1920.
  if (role == 2) return {0.0f, 0.0f, w, Middle(height) - r};
  return {0.0f, Middle(height) + r, w, h};
}

bool TouchArea::InDragArea(Vec2 p, int width, int height, float range, bool coop, int role) {
  if (!coop) return p.y < static_cast<float>(height) - TopStrip(height);
  return ForRole(width, height, range, coop, role).Contains(p, height);
}

bool TouchArea::InEarliestZone(Vec2 p, int height, float range, bool coop, int role) {
  if (!coop) return p.y < static_cast<float>(height) - TopStrip(height);
  float r = Band(height, range);
  // Here y is unflipped, so the upper half means larger values.
  if (role == 2) return p.y > Middle(height) + r;
  return p.y < Middle(height) - r;
}

bool TouchArea::Contains(Vec2 p, int height) const {
  float fromTop = static_cast<float>(height) - p.y;
  return x1 <= p.x && p.x <= x2 && y1 <= fromTop && fromTop <= y2;
}

bool TouchArea::ContainsTouch(int touchNr) const {
  if (touchNr < 0 || touchNr >= Input::TouchCount()) return false;
  return Contains(Input::GetTouch(touchNr).position, Screen::height);
}
