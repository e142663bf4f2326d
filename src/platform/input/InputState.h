#pragma once

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

// The queue and the per-frame state behind Input. Each finger (and mouse
// button) takes at most one begin or end per frame: anything queued after it
// waits for the next frame, in order, so no phase is ever skipped.
class InputState {
 public:
  void Feed(const InputEvent& event) { queue_.push_back(event); }
  void BeginFrame();

  const std::vector<Touch>& Touches() const { return touches_; }
  bool MouseHeld(int button) const { return Valid(button) && mouseHeld_[button]; }
  bool MouseDown(int button) const { return Valid(button) && mouseDown_[button]; }
  bool MouseUp(int button) const { return Valid(button) && mouseUp_[button]; }
  Vec2 MousePosition() const { return mousePosition_; }
  bool KeyDown(KeyCode key) const;
  size_t Queued() const { return queue_.size(); }

  // Called for every touch and key event as it takes effect, with the touch's
  // finger id filled in: the recorder's view of the input.
  std::function<void(const InputEvent&)> onApplied;

 private:
  static constexpr int kButtons = 3;
  static bool Valid(int button) { return button >= 0 && button < kButtons; }

  void StartFrame();
  void Apply(const InputEvent& e, std::deque<InputEvent>& later);
  void Begin(const InputEvent& e);
  void MoveTo(FingerKey source, Vec2 position);
  void End(FingerKey source, Vec2 position, TouchPhase phase);
  void PressButton(const InputEvent& e, bool down);
  void CancelAll(std::deque<InputEvent>& later);
  void Cancel(FingerKey source);
  int FindLive(FingerKey source) const;
  int FreeFingerId() const;
  void Emit(InputEventKind kind, const Touch& t);

  std::vector<Touch> touches_;
  std::vector<FingerKey> sources_;  // parallel to touches_
  std::deque<InputEvent> queue_;
  std::set<FingerKey> busy_;  // fingers that began, ended or wait this frame
  std::vector<KeyCode> keysDown_;
  std::array<bool, kButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vec2 mousePosition_;
};
