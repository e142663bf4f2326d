#pragma once

#include <compare>
#include <cstdint>

#include "platform/core/Vec.h"
#include "platform/input/KeyCode.h"

// The four touch kinds and key presses are what recorded files hold; the rest
// stay inside the input queue.
enum class InputEventKind { Down, Move, Up, Cancel, Key, CancelAll, MouseDown, MouseUp, MouseMove };

// Identifies a finger by where it came from, so ids of different back ends
// never meet. The mouse is one more device; its buttons are its fingers.
struct FingerKey {
  int64_t device = 0;
  int64_t finger = 0;
  auto operator<=>(const FingerKey&) const = default;
};
// Devices that are not touch screens; the back end's own touch ids are small or -1/-2.
inline constexpr int64_t kMouseDevice = INT64_MIN;
inline constexpr int64_t kReplayDevice = INT64_MIN + 1;

struct InputEvent {
  int frame = 0;  // frame that consumed it, counted from the start of the recording or replay
  InputEventKind kind = InputEventKind::Down;
  FingerKey source;  // queue only: which device finger (or mouse button) sent it
  int finger = 0;    // files: the touch's finger id
  Vec2 position;     // pixels, y from the bottom
  KeyCode key = KeyCode::None;
  int button = 0;  // mouse events: 0 left, 1 right, 2 middle
  bool operator==(const InputEvent&) const = default;

  static InputEvent Make(InputEventKind kind, Vec2 position = {}) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    return e;
  }
};
