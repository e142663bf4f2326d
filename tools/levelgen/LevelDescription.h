#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// The playfield's sides: the character is lost beyond them without walls.
constexpr double kPlayfieldHalfWidth = 2.3;
// Where the character rests before the launch, on the bottom side (the top one in co-op mirrors it).
constexpr double kCharacterStartY = -4.1;

// One level as the designer writes it: the frame, the start range of the
// character and the elements along its path. The generated scene follows from it.
struct LevelElement {
  std::string id;                 // unique object name in the scene, e.g. "E03"
  std::string templ;              // a template of content/templates
  double x = 0, y = 0;            // world position; z comes from the template
  double rotation = 0;            // degrees, anticlockwise
  double scaleX = 0, scaleY = 0;  // 0: the template's own scale (water areas are sized by it)
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();  // values that differ from the template
};

struct LevelDescription {
  int number = 0;
  std::string mode;  // "sp" or "coop"
  int chapter = 0;
  int screens = 1;                      // height in screens of 10 units
  double startMin = 0, startMax = 0;    // where the drag may launch the (first) character
  double start2Min = 0, start2Max = 0;  // co-op: the top character
  bool walls = false;
  std::vector<std::string> teaches, requires_;
  std::vector<LevelElement> elements;
  int measuredActions = 0;  // from "measured", written by the tools; 0 when not measured yet
  double measuredSeconds = 0;

  std::string SceneName() const;
  double BottomY() const { return -5.0; }
  double TopY() const { return BottomY() + 10.0 * screens; }
};

// A description that cannot make a level: names the file and the field.
class DescriptionError : public std::runtime_error {
 public:
  DescriptionError(const std::string& file, const std::string& field, const std::string& what)
      : std::runtime_error(file + ": " + field + ": " + what) {}
};

// Reads and checks a description; templates are looked up in `templatesDir`.
LevelDescription ReadDescription(const std::filesystem::path& file,
                                 const std::filesystem::path& templatesDir);
