/*
 * Feeds a loaded list of events back into Input at the frames they name. Once attached, it is
 * called by Input at the start of each frame, and next_ marks the first event not yet fed.
 */
#include "platform/input/InputReplayer.h"

#include "platform/input/Input.h"
#include "platform/input/InputEventFormat.h"

InputReplayer::~InputReplayer() { Detach(); }

void InputReplayer::Load(const std::filesystem::path& file) { SetEvents(InputEventFormat::ReadFile(file)); }

void InputReplayer::LoadText(std::string_view text, std::string_view name) {
  SetEvents(InputEventFormat::ParseText(text, name));
}

void InputReplayer::SetEvents(std::vector<InputEvent> events) {
  events_ = std::move(events);
  next_ = 0;
}

void InputReplayer::Attach() {
  next_ = 0;
  devicePressed_ = false;
  // Matches the recorder's count, so the first BeginFrame after attaching is frame 0 of the
  // replay.
  startFrame_ = Input::Frame() + 1;
  Input::SetReplayer(this);
}

void InputReplayer::Detach() {
  if (Input::Replayer() == this) Input::SetReplayer(nullptr);
}

void InputReplayer::Inject(int inputFrame) {
  int frame = inputFrame - startFrame_;
  // Feeds everything due by now: with startFrame_ at 10, an event of frame 3 goes out in input
  // frame 13.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    InputEvent e = events_[next_];
    // The finger id serves as the source, so the events of one recorded touch stay together and
    // apart from real devices.
    e.source = {kReplayDevice, e.finger};
    Input::Feed(e);
  }
}

void InputReplayer::NoteDeviceEvent(const InputEvent& event) {
  bool key =
      event.kind == InputEventKind::Key && (event.key == KeyCode::Escape || event.key == KeyCode::Menu);
  if (event.kind == InputEventKind::Down || event.kind == InputEventKind::MouseDown || key)
    devicePressed_ = true;
}
