// The recorded-input reader on any bytes: events in frame order, or an InputFileError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input/InputEventFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto events = InputEventFormat::ParseText(text, "fuzz.input");
    for (size_t i = 1; i < events.size(); ++i)
      if (events[i].frame < events[i - 1].frame) __builtin_trap();
    // What was read writes back to lines that read the same.
    for (const InputEvent& e : events) {
      auto again = InputEventFormat::ParseLine(InputEventFormat::Line(e), "again", 1);
      if (!again || again->frame != e.frame || again->kind != e.kind) __builtin_trap();
    }
  } catch (const InputFileError&) {
  }
  return 0;
}
