#include "platform/core/Log.h"

#include <iostream>

namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> lines;
  return lines;
}
bool echo = true;

void Write(std::string_view prefix, std::string_view line) {
  std::string text(prefix);
  text += line;
  if (echo) std::cerr << text << '\n';
  Store().push_back(std::move(text));
}
}  // namespace

void Log::Info(std::string_view line) { Write("", line); }
void Log::Warning(std::string_view line) { Write("Warning: ", line); }
void Log::Error(std::string_view line) { Write("Error: ", line); }
const std::vector<std::string>& Log::Lines() { return Store(); }
void Log::Clear() { Store().clear(); }
void Log::SetEcho(bool on) { echo = on; }

bool Log::Contains(std::string_view fragment) {
  for (const auto& l : Store())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
