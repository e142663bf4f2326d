#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

// Writes the input as BeginFrame applies it, in the recorded input format, with
// frames counted from the first BeginFrame after Start. Touches carry the
// finger ids the game saw, so a replay reproduces them.
class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Attaches to Input and keeps the events in memory.
  void Start();
  // The same, and writes each line to `file` as it happens, so a crash keeps
  // what was played. Throws InputFileError when the file cannot be created.
  void Start(const std::filesystem::path& file);
  void Stop();
  bool Recording() const { return recording_; }

  // Called by Input; `inputFrame` is Input::Frame().
  void Record(const InputEvent& event, int inputFrame);

  const std::vector<InputEvent>& Events() const { return events_; }
  std::string Text() const;
  void Save(const std::filesystem::path& file) const;

 private:
  static constexpr const char* kHeader = "# frame kind finger x y (pixels, y from the bottom)\n";
  std::vector<InputEvent> events_;
  std::ofstream out_;
  int startFrame_ = 0;
  bool recording_ = false;
};
