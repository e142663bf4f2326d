#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

// A recorded input cut into gestures: each finger's events from its landing
// to its lift. A gesture moves in time as a whole, which is how the timing
// proofs shift one action of a solution.
class Gestures {
 public:
  explicit Gestures(const std::vector<InputEvent>& events);

  int Count() const { return static_cast<int>(gestures_.size()); }
  // The frame a gesture acts on: its lift for a drag that moves the start
  // (the launch), otherwise its landing.
  int ActingFrame(int gesture) const;
  // The events with gesture i moved by shift[i] frames, kept at frame 0 or
  // later and in frame order (events outside any gesture, such as keys, stay).
  std::vector<InputEvent> Shifted(const std::vector<int>& shift) const;

 private:
  std::vector<std::vector<InputEvent>> gestures_;
  std::vector<InputEvent> loose_;
};
