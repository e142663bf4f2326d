#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "state/GameSettings.h"

namespace {
// All bounds inclusive; the y test counts from the top of the screen.
bool Inside(Vec2 p, float x1, float y1, float x2, float y2) {
  float fromTop = static_cast<float>(Screen::height) - p.y;
  return x1 <= p.x && p.x <= x2 && y1 <= fromTop && fromTop <= y2;
}
}  // namespace

bool GameSettings::CheckTouch(float x1, float y1, float x2, float y2, int touchNr) {
  if (touchNr < 0 || touchNr >= Input::TouchCount()) return false;
  return Inside(Input::GetTouch(touchNr).position, x1, y1, x2, y2);
}

bool GameSettings::CheckMouse(float x1, float y1, float x2, float y2) {
  return Inside(Input::mousePosition, x1, y1, x2, y2);
}
