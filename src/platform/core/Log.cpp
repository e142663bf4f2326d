#include "platform/core/Log.h"

#include <iostream>

namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> lines;
  return lines;
}
bool echo = true;

// Plain lines go to stdout, warnings and errors to stderr, so a run that fails
// leaves only its reason on stderr.
void Write(std::string_view prefix, std::string_view line, std::ostream& out) {
  std::string text(prefix);
  text += line;
  if (echo) out << text << '\n';
  Store().push_back(std::move(text));
}
}  // namespace

void Log::Info(std::string_view line) { Write("", line, std::cout); }
void Log::Warning(std::string_view line) { Write("Warning: ", line, std::cerr); }
void Log::Error(std::string_view line) { Write("Error: ", line, std::cerr); }
const std::vector<std::string>& Log::Lines() { return Store(); }
void Log::Clear() { Store().clear(); }
void Log::SetEcho(bool on) { echo = on; }

bool Log::Contains(std::string_view fragment) {
  for (const auto& l : Store())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
