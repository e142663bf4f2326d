/*
 * Turns queued events into one frame of touch, mouse and key state. BeginFrame first ages the last
 * frame's state, then goes through the queue once: an event whose finger or button already began
 * or ended this frame is set aside for the next one, and the others go through Apply to their
 * handlers. touches_ and sources_ are changed in step, so an index found in one is valid in the
 * other. Listeners hear of a change through onApplied after the state holds it.
 */
#include "platform/input/InputState.h"

#include <algorithm>

namespace {
FingerKey MouseKey(int button) { return {kMouseDevice, button}; }
bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
// Key and CancelAll belong to no single finger, so they are not held back by a busy one.
bool Keyed(InputEventKind k) { return k != InputEventKind::Key && k != InputEventKind::CancelAll; }

// A mouse move shares the left button's key, so a move queued after a left press waits with it
// instead of turning Began into Moved.
FingerKey SourceOf(const InputEvent& e) {
  if (e.kind == InputEventKind::MouseDown || e.kind == InputEventKind::MouseUp) return MouseKey(e.button);
  if (e.kind == InputEventKind::MouseMove) return MouseKey(0);
  return e.source;
}
}  // namespace

bool InputState::KeyDown(KeyCode key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void InputState::BeginFrame() {
  StartFrame();
  // Waiting events need their own queue: put back on queue_, they would be met again by this same
  // loop, which would then not end.
  std::deque<InputEvent> later;
  while (!queue_.empty()) {
    InputEvent e = queue_.front();
    queue_.pop_front();
    FingerKey source = SourceOf(e);
    // With Down, Move and Up queued together, Down runs now and the other two wait. Next frame
    // both run, because a move marks nothing busy, and the touch shows Ended.
    if (Keyed(e.kind) && busy_.count(source)) {
      later.push_back(e);  // keeps its order behind what already waits
      continue;
    }
    Apply(e, later);
  }
  queue_ = std::move(later);
}

void InputState::StartFrame() {
  // Finished touches have been visible for their one frame. Going backwards keeps the indexes
  // still to be visited valid after an erase.
  for (size_t i = touches_.size(); i-- > 0;)
    if (Finished(touches_[i])) {
      touches_.erase(touches_.begin() + i);
      sources_.erase(sources_.begin() + i);
    }
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  busy_.clear();
  keysDown_.clear();
  mouseDown_.fill(false);
  mouseUp_.fill(false);
}

void InputState::Apply(const InputEvent& e, std::deque<InputEvent>& later) {
  switch (e.kind) {
    case InputEventKind::Down:
      Begin(e);
      break;
    case InputEventKind::Move:
      MoveTo(e.source, e.position);
      break;
    case InputEventKind::Up:
      End(e.source, e.position, TouchPhase::Ended);
      break;
    case InputEventKind::Cancel:
      Cancel(e.source);
      break;
    case InputEventKind::Key:
      if (e.key == KeyCode::None) break;
      // A key pressed twice in one frame is listed once but reported twice.
      if (!KeyDown(e.key)) keysDown_.push_back(e.key);
      if (onApplied) onApplied(e);
      break;
    case InputEventKind::CancelAll:
      CancelAll(later);
      break;
    case InputEventKind::MouseDown:
      PressButton(e, true);
      break;
    case InputEventKind::MouseUp:
      PressButton(e, false);
      break;
    case InputEventKind::MouseMove:
      mousePosition_ = e.position;
      if (mouseHeld_[0]) MoveTo(MouseKey(0), e.position);
      break;
  }
}

void InputState::Begin(const InputEvent& e) {
  if (FindLive(e.source) >= 0) {
    MoveTo(e.source, e.position);  // a second down without an up: the finger is still there
    return;
  }
  Touch t{FreeFingerId(), e.position, {}, TouchPhase::Began};
  touches_.push_back(t);
  sources_.push_back(e.source);
  busy_.insert(e.source);
  Emit(InputEventKind::Down, t);
}

void InputState::MoveTo(FingerKey source, Vec2 position) {
  int i = FindLive(source);
  if (i < 0) return;  // a finger we never saw go down, or one already cancelled
  Touch& t = touches_[i];
  // An unmoved finger stays Stationary and is not reported. Otherwise steps add up: x going 10,
  // 15, 12 in one frame leaves a delta of 2.
  if (position == t.position) return;
  t.deltaPosition += position - t.position;
  t.position = position;
  t.phase = TouchPhase::Moved;
  Emit(InputEventKind::Move, t);
}

void InputState::End(FingerKey source, Vec2 position, TouchPhase phase) {
  int i = FindLive(source);
  if (i < 0) return;
  Touch& t = touches_[i];
  t.deltaPosition += position - t.position;
  t.position = position;
  t.phase = phase;
  busy_.insert(source);
  Emit(phase == TouchPhase::Ended ? InputEventKind::Up : InputEventKind::Cancel, t);
}

void InputState::PressButton(const InputEvent& e, bool down) {
  // Drops a repeated press or release, such as the real button-up that follows a cancel.
  if (!Valid(e.button) || mouseHeld_[e.button] == down) return;
  mouseHeld_[e.button] = down;
  (down ? mouseDown_ : mouseUp_)[e.button] = true;
  mousePosition_ = e.position;
  busy_.insert(MouseKey(e.button));
  if (e.button != 0) return;
  // The left button is the desktop's finger.
  if (down) {
    InputEvent touch = e;
    touch.source = MouseKey(0);
    Begin(touch);
  } else {
    End(MouseKey(0), e.position, TouchPhase::Ended);
  }
}

// Focus loss: every finger ends as cancelled and the mouse lets go. Fingers
// that began this frame keep their Began and are cancelled on the next one.
void InputState::CancelAll(std::deque<InputEvent>& later) {
  std::vector<FingerKey> live;
  for (int b = 0; b < kButtons; ++b)
    if (mouseHeld_[b]) live.push_back(MouseKey(b));
  // The mouse's touch is skipped here because button 0, if held, is already on the list.
  for (size_t i = 0; i < touches_.size(); ++i)
    if (!Finished(touches_[i]) && sources_[i].device != kMouseDevice) live.push_back(sources_[i]);
  for (FingerKey source : live) {
    if (!busy_.count(source)) {
      Cancel(source);
      continue;
    }
    // The cancel queues behind whatever that finger already has waiting, so an earlier Up still
    // runs first and the cancel then finds no live touch.
    InputEvent cancel = InputEvent::Make(InputEventKind::Cancel);
    cancel.source = source;
    later.push_back(cancel);
  }
}

void InputState::Cancel(FingerKey source) {
  if (source.device == kMouseDevice) {
    int b = static_cast<int>(source.finger);
    if (!Valid(b) || !mouseHeld_[b]) return;
    mouseHeld_[b] = false;
    mouseUp_[b] = true;
    busy_.insert(source);
    if (b != 0) return;
  }
  // A cancel brings no position of its own, so the touch ends where it last was.
  int i = FindLive(source);
  if (i >= 0) End(source, touches_[i].position, TouchPhase::Canceled);
}

int InputState::FindLive(FingerKey source) const {
  for (size_t i = 0; i < touches_.size(); ++i)
    if (sources_[i] == source && !Finished(touches_[i])) return static_cast<int>(i);
  return -1;
}

// Takes the lowest free id. If 0 and 1 are down and 0 lifts, a finger landing in that same frame
// gets 2, since the ended touch still holds 0; a frame later it would get 0.
int InputState::FreeFingerId() const {
  for (int id = 0;; ++id)
    if (std::none_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; }))
      return id;
}

void InputState::Emit(InputEventKind kind, const Touch& t) {
  if (!onApplied) return;
  InputEvent e = InputEvent::Make(kind, t.position);
  e.finger = t.fingerId;
  onApplied(e);
}
