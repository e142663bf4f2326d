#pragma once

#include <string>
#include <string_view>
#include <vector>

// The platform log: plain lines, kept in order so tests and reports can read
// them, and echoed to stderr unless silenced.
class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);

  static const std::vector<std::string>& Lines();
  static bool Contains(std::string_view fragment);
  static void Clear();
  static void SetEcho(bool echo);
};
