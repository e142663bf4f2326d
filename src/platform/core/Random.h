#pragma once

#include <cstdint>
#include <random>

// The game's one random stream. It starts from a fixed seed, so a replayed
// level draws the same numbers; tests reseed it to pick their own sequence.
class Random {
 public:
  static void Seed(std::uint32_t seed) { Engine().seed(seed); }
  // Back to the stream a fresh start of the game draws from.
  static void SeedAsAtStart() { Seed(kDefaultSeed); }

  // An integer in [min, max); min when the range is empty.
  static int Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint32_t>(max - min);
    return min + static_cast<int>(Engine()() % span);
  }

  // A real in [min, max], both ends included.
  static float Range(float min, float max) {
    double u = static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
  }

  // A real in [0, 1].
  static float Value() { return Range(0.0f, 1.0f); }

 private:
  static std::mt19937& Engine() {
    static std::mt19937 engine{kDefaultSeed};
    return engine;
  }
  static constexpr std::uint32_t kDefaultSeed = 20240611u;
};
