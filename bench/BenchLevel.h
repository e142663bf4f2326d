#pragma once

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/content/FieldSet.h"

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
  void Update() override;
  void OnTriggerEnter(Collider&) override { ++entered; }

 private:
  int frame_ = 0;
};

void RegisterBenchComponents();
// Writes the level's scene file; `moving` adds a BenchShuttle to every box.
std::filesystem::path WriteBenchLevel(const std::filesystem::path& dir, bool moving);
