#pragma once

#include <filesystem>
#include <string>

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

// The benchmark level: 300 trigger boxes of 0.5 × 0.5 in 9 columns, 0.5 apart
// across and 0.6 upwards from (−2, 0), and one character circle of radius 0.15
// that climbs at 1.8 units/s while swaying x = 1.5 sin(0.05 · frame).

// Turns its box 30°/s and shuttles it ±0.1 along x at 0.2 units/s.
class BenchShuttle : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  float startX_ = 0.0f;
  float offset_ = 0.0f;
  float sense_ = 1.0f;
};

// Moves the character and counts the trigger zones it enters.
class BenchCharacter : public Component {
 public:
  static int entered;
  // Frames after which the climb starts again from the bottom (0: never), so
  // that long runs keep the character among the boxes.
  static int climbFrames;
  void Update() override;
  void OnTriggerEnter(Collider&) override { ++entered; }

 private:
  int frame_ = 0;
  float startY_ = 0.0f;
};

// A level on the benchmark level's grid with any number of boxes.
struct GridLevel {
  std::string name;
  int boxes = 300;
  bool moving = false;  // every box gets a BenchShuttle
  bool tracks = false;  // every box gets a sign's track: two end markers and a line (pictures only)
};

void RegisterBenchComponents();
// Writes the level's scene file; `moving` adds a BenchShuttle to every box.
std::filesystem::path WriteBenchLevel(const std::filesystem::path& dir, bool moving);
std::filesystem::path WriteGridLevel(const std::filesystem::path& dir, const GridLevel& level);

// A content folder in the temporary folder holding both benchmark levels and their pictures.
const std::filesystem::path& BenchContentDir();
// Starts the engine headless on BenchContentDir(); `drawing` draws off-screen.
void StartBenchEngine(bool drawing);
