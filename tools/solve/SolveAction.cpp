/*
 * Translates timed actions into finger events for the emulated screen and into the text of a
 * solution file. ActionInput::Events applies the shifts, keeps each gesture from starting before
 * frame 0, lets AppendGesture write its touches and sorts the result by frame. FileText puts
 * readable comment lines in front of those same events.
 */
#include "solve/SolveAction.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputEventFormat.h"

namespace {
// Where each role's finger goes: inside its own touch area and clear of the
// interface strip at the top (single player) and of the co-op middle band.
constexpr float kRole1TouchY = 480.0f;
// Role 2's heights mirror role 1's on the 1920-pixel screen: 1920 - 480 = 1440 and 1920 - 288 =
// 1632.
constexpr float kRole2TouchY = 1440.0f;
constexpr float kRole1DragY = 288.0f;
constexpr float kRole2DragY = 1632.0f;
constexpr float kSwipeStep = 75.0f;  // pixels per move event: far past the 20-pixel threshold

InputEvent Touch(InputEventKind kind, int frame, int finger, Vec2 at) {
  InputEvent e = InputEvent::Make(kind, at);
  e.frame = frame;
  e.finger = finger;
  return e;
}

// Kinds that are not swipes give no movement.
Vec2 SwipeStep(ActionKind kind) {
  switch (kind) {
    case ActionKind::SwipeUp:
      return {0.0f, kSwipeStep};
    case ActionKind::SwipeDown:
      return {0.0f, -kSwipeStep};
    case ActionKind::SwipeLeft:
      return {-kSwipeStep, 0.0f};
    case ActionKind::SwipeRight:
      return {kSwipeStep, 0.0f};
    default:
      return {};
  }
}

void AppendGesture(const SolveAction& a, int frame, int finger, float halfHeight,
                   std::vector<InputEvent>& out) {
  float touchY = a.role == 2 ? kRole2TouchY : kRole1TouchY;
  Vec2 centre{ActionInput::kWidth / 2.0f, touchY};
  if (a.kind == ActionKind::Launch) {
    // With a half height of 5 one world unit is 192 pixels, so x = 1.5 lands at 540 + 288 = 828.
    float pixelsPerUnit = ActionInput::kHeight / (2.0f * halfHeight);
    Vec2 at{std::round(ActionInput::kWidth / 2.0f + a.x * pixelsPerUnit),
            a.role == 2 ? kRole2DragY : kRole1DragY};
    // The launch acts when the finger lifts, so the touch reaches back by `hold` frames. The
    // caller must pass a frame no smaller than that.
    out.push_back(Touch(InputEventKind::Down, frame - a.hold, finger, at));
    out.push_back(Touch(InputEventKind::Up, frame, finger, at));
  } else if (a.kind == ActionKind::Tap) {
    out.push_back(Touch(InputEventKind::Down, frame, finger, centre));
    out.push_back(Touch(InputEventKind::Up, frame + ActionInput::kTapLength, finger, centre));
  } else {
    // An upward swipe by role 1 goes from y 480 to 555 after two frames and 630 after four, then
    // lifts there after six.
    Vec2 step = SwipeStep(a.kind);
    out.push_back(Touch(InputEventKind::Down, frame, finger, centre));
    out.push_back(Touch(InputEventKind::Move, frame + 2, finger, centre + step));
    out.push_back(Touch(InputEventKind::Move, frame + 4, finger, centre + step * 2.0f));
    out.push_back(Touch(InputEventKind::Up, frame + ActionInput::kSwipeLength, finger, centre + step * 2.0f));
  }
}
}  // namespace

const char* ActionKindName(ActionKind kind) {
  switch (kind) {
    case ActionKind::Launch:
      return "launch";
    case ActionKind::Tap:
      return "tap";
    case ActionKind::SwipeUp:
      return "swipe up";
    case ActionKind::SwipeDown:
      return "swipe down";
    case ActionKind::SwipeLeft:
      return "swipe left";
    case ActionKind::SwipeRight:
      return "swipe right";
  }
  // Reached only by a value outside the enum.
  return "?";
}

bool IsSwipe(ActionKind kind) { return kind != ActionKind::Launch && kind != ActionKind::Tap; }

int ActionInput::EarliestFrame(const SolveAction& action) {
  return action.kind == ActionKind::Launch ? action.hold : 0;
}

std::vector<InputEvent> ActionInput::Events(const std::vector<SolveAction>& actions, float cameraHalfHeight,
                                            const std::vector<int>& shift) {
  std::vector<InputEvent> out;
  for (size_t i = 0; i < actions.size(); ++i) {
    // A shift list shorter than the actions leaves the remaining ones unshifted.
    int frame = actions[i].frame + (i < shift.size() ? shift[i] : 0);
    // A launch at frame 50 with a hold of 45, shifted by -12, would act at 38 and start before the
    // level does. It is moved to 45, so its finger lands on frame 0.
    frame = std::max(frame, EarliestFrame(actions[i]));
    // Finger numbers repeat after ten actions: the eleventh uses finger 0 again.
    AppendGesture(actions[i], frame, static_cast<int>(i % 10), cameraHalfHeight, out);
  }
  // Recorded files never go back in time; within a frame the order of the actions stays.
  std::stable_sort(out.begin(), out.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return out;
}

// `header` has to bring its own line break, as the column line follows it directly. The comments
// show each action's frame as stored, while its events go through the limit in Events.
std::string ActionInput::FileText(const std::vector<SolveAction>& actions, float cameraHalfHeight,
                                  const std::string& header) {
  std::string text = header;
  text += "# frame kind finger x y (pixels of 1080x1920, y from the bottom)\n";
  for (const SolveAction& a : actions) {
    text += "# " + std::string(ActionKindName(a.kind)) + " (player " + std::to_string(a.role) +
            ") at frame " + std::to_string(a.frame) + (a.why.empty() ? "" : ": " + a.why) + "\n";
  }
  for (const InputEvent& e : Events(actions, cameraHalfHeight)) text += InputEventFormat::Line(e) + "\n";
  return text;
}
