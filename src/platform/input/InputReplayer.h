#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

// Plays a recorded input file into Input: the events of frame n are queued at
// the n-th BeginFrame after Attach, exactly as a device would have sent them,
// so the same recording drives the game the same way every time.
class InputReplayer {
 public:
  InputReplayer() = default;
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  // Throw InputFileError naming the file and line of the first bad line.
  void Load(const std::filesystem::path& file);
  void LoadText(std::string_view text, std::string_view name);
  void SetEvents(std::vector<InputEvent> events);

  // The next BeginFrame is frame 0. Device events are ignored while attached.
  void Attach();
  void Detach();
  // Every event has been queued.
  bool Finished() const { return next_ >= events_.size(); }
  int LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }
  const std::vector<InputEvent>& Events() const { return events_; }

  // Called by Input at BeginFrame; `inputFrame` is Input::Frame().
  void Inject(int inputFrame);
  // Input hands over the device events it drops while this replay drives.
  void NoteDeviceEvent(const InputEvent& event);
  // A finger, a mouse button or the back or menu key went down on the device since Attach.
  bool DevicePressed() const { return devicePressed_; }

 private:
  std::vector<InputEvent> events_;
  size_t next_ = 0;
  int startFrame_ = 0;
  bool devicePressed_ = false;
};
