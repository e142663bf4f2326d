#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ElementFootprint.h"

// A phone screen and what the camera makes of it: tall screens see more of the level.
struct PhoneScreen {
  int width = 1080, height = 1920;
  double HalfHeight() const;  // world units from the camera to the top edge
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The widgets of the level interface that lie over the level (the buttons in the
// top corners, the tutorial text), read from its template so that a moved widget
// moves the area kept clear.
class InterfaceAreas {
 public:
  // One rectangle as the interface template writes it, in reference pixels.
  struct Placement {
    double anchorMin[2] = {0.5, 0.5}, anchorMax[2] = {0.5, 0.5}, pivot[2] = {0.5, 0.5};
    double position[2] = {0, 0}, size[2] = {100, 100};
  };
  struct Widget {
    std::string role;                // "pause button", "slow motion button", "shield button", "tutorial text"
    std::string path;                // widget path in the interface, e.g. "GameInterface/PauseButton"
    std::vector<Placement> nesting;  // from the canvas's first child down to the widget
  };

  // Reads content/templates/level_interface.json; throws std::runtime_error naming what is missing.
  static InterfaceAreas Read(const std::filesystem::path& templatesDir);

  const Widget& Find(const std::string& role) const;
  // Where the widget covers the level, with the camera's centre at height cameraY.
  WorldBox Covers(const Widget& widget, const PhoneScreen& screen, double cameraY) const;

 private:
  std::vector<Widget> widgets_;
  double referenceWidth_ = 1080, referenceHeight_ = 1920, match_ = 0;
};
