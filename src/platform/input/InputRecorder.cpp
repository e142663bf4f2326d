/*
 * Collects the events Input passes on as it applies them, in memory and, when a file was given,
 * also line by line on disk. Start attaches to Input and Stop detaches; the events stay available
 * to Text and Save until the next Start.
 */
#include "platform/input/InputRecorder.h"

#include "platform/input/Input.h"
#include "platform/input/InputEventFormat.h"

InputRecorder::~InputRecorder() { Stop(); }

void InputRecorder::Start() {
  events_.clear();
  // The next BeginFrame becomes frame 0 of the recording: started at input frame 41, this is 42,
  // and an event applied in frame 45 is stored as frame 3.
  startFrame_ = Input::Frame() + 1;
  recording_ = true;
  Input::SetRecorder(this);
}

void InputRecorder::Start(const std::filesystem::path& file) {
  out_ = std::ofstream(file, std::ios::binary | std::ios::trunc);
  if (!out_) throw InputFileError(file.string() + ": cannot create the input recording");
  out_ << kHeader << std::flush;
  Start();
}

void InputRecorder::Stop() {
  // Another recorder may have taken over since, and it must stay attached.
  if (Input::Recorder() == this) Input::SetRecorder(nullptr);
  recording_ = false;
  if (out_.is_open()) out_.close();
}

void InputRecorder::Record(const InputEvent& event, int inputFrame) {
  if (!recording_ || !InputEventFormat::Recordable(event.kind)) return;
  InputEvent e = event;
  e.frame = inputFrame - startFrame_;
  e.source = {};
  events_.push_back(e);
  if (out_.is_open()) out_ << InputEventFormat::Line(e) << '\n' << std::flush;
}

std::string InputRecorder::Text() const {
  std::string text = kHeader;
  for (const InputEvent& e : events_) text += InputEventFormat::Line(e) + "\n";
  return text;
}

void InputRecorder::Save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << Text();
  out.flush();
  if (!out) throw InputFileError(file.string() + ": cannot write the input recording");
}
