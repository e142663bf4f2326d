/*
 * Holds the program's single input state and turns queued events into what the game reads during a
 * frame. Events enter through Feed or FeedFromDevice and wait in `state` until BeginFrame applies
 * them, when Forward passes them to the recorder. An attached replayer adds its own events at the
 * start of BeginFrame. The wheel bypasses the queue and gathers in a counter of its own.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/input/InputState.h"

Vec2 Input::mousePosition;
float Input::mouseScrollDelta = 0.0f;

namespace {
InputState state;
int screenWidth = 1080;
int screenHeight = 1920;
int frame = -1;
float pendingWheel = 0.0f;  // notches that arrived since the last frame began
// Neither is owned here: recorder and replayer attach and detach themselves, and null means there
// is none.
InputRecorder* recorder = nullptr;
InputReplayer* replayer = nullptr;

void Forward(const InputEvent& e) {
  if (recorder) recorder->Record(e, frame);
}
}  // namespace

int Input::TouchCount() { return static_cast<int>(state.Touches().size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount())
    throw std::out_of_range("touch index " + std::to_string(index) + " with " + std::to_string(TouchCount()) +
                            " touches");
  return state.Touches()[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return state.Touches(); }
bool Input::GetMouseButton(int button) { return state.MouseHeld(button); }
bool Input::GetMouseButtonDown(int button) { return state.MouseDown(button); }
bool Input::GetMouseButtonUp(int button) { return state.MouseUp(button); }
bool Input::GetKeyDown(KeyCode key) { return state.KeyDown(key); }

void Input::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + "x" +
                                std::to_string(height));
  screenWidth = width;
  screenHeight = height;
}

int Input::ScreenWidth() { return screenWidth; }
int Input::ScreenHeight() { return screenHeight; }

void Input::Feed(const InputEvent& event) { state.Feed(event); }

void Input::FeedFromDevice(const InputEvent& event) {
  // A replay alone drives the game, or it would not repeat itself; it only hears of the device.
  if (replayer) {
    replayer->NoteDeviceEvent(event);
    return;
  }
  state.Feed(event);
}

void Input::FeedWheel(float notches) { pendingWheel += notches; }

void Input::BeginFrame() {
  // Raised first, so the replayer and the recorder both see the number of the frame in which the
  // events take effect.
  ++frame;
  // Has to come before state.BeginFrame, or the replayed events would be applied a frame late.
  if (replayer) replayer->Inject(frame);
  // Set again on each frame because Reset replaces `state` with a new object.
  state.onApplied = Forward;
  state.BeginFrame();
  mousePosition = state.MousePosition();
  mouseScrollDelta = pendingWheel;
  // Cleared once published, so a notch counts in one frame only.
  pendingWheel = 0.0f;
}

int Input::Frame() { return frame; }
void Input::SetRecorder(InputRecorder* r) { recorder = r; }
void Input::SetReplayer(InputReplayer* r) { replayer = r; }
InputRecorder* Input::Recorder() { return recorder; }
InputReplayer* Input::Replayer() { return replayer; }

void Input::Reset() {
  state = InputState();
  recorder = nullptr;
  replayer = nullptr;
  frame = -1;
  mousePosition = {};
  mouseScrollDelta = 0.0f;
  pendingWheel = 0.0f;
}
