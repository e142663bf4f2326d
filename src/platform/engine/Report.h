#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class Object;

// The `--report` file: what a run ended with, so it can be checked from outside.
class Report {
 public:
  // Game code adds its own sections ("state", "store"): name → a function giving the JSON.
  static void AddSection(std::string name, std::function<nlohmann::json()> make);
  static void ClearSections();

  // The whole report as one value (small scenes, tests).
  static nlohmann::json Build(int frames);
  static nlohmann::json DescribeObject(const Object& o);
  static void ForEachReported(const std::function<void(const Object&)>& visit);
  // The same text as Build(frames).dump(1), written as it is made.
  static void WriteTo(std::ostream& out, int frames);
  // Written through a temporary file, so a reader never sees half a report.
  static bool Write(const std::filesystem::path& file, int frames);

 private:
  static nlohmann::json Head(int frames);  // everything but the objects
  static nlohmann::json DescribeObjects();
};
