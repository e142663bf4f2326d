// Frames and restarts of levels from 10 to 10,000 trigger boxes: what a frame
// costs when nothing moves, when every box moves, and how both grow with size.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLevel.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr float kStep = 1.0f / 60.0f;
constexpr int kClimbFrames = 600;  // ten seconds: the character stays among the first 18 rows
const int kSizes[] = {10, 100, 1000, 10000};

std::string LevelName(int boxes, bool moving, bool tracks) {
  return "Grid" + std::to_string(boxes) + (moving ? "Moving" : "Still") + (tracks ? "Tracks" : "");
}

void WriteLevels() {
  static bool written = false;
  if (written) return;
  auto add = [](int boxes, bool moving, bool tracks) {
    WriteGridLevel(BenchContentDir(), {LevelName(boxes, moving, tracks), boxes, moving, tracks});
  };
  for (int n : kSizes)
    for (bool moving : {false, true}) add(n, moving, false);
  add(5000, false, false);
  add(1000, true, true);
  written = true;
}

void Load(const std::string& name) {
  WriteLevels();
  StartBenchEngine(false);
  BenchCharacter::climbFrames = kClimbFrames;
  SceneManager::Instance().LoadSceneNow(name);
  for (int i = 0; i < 2; ++i) Engine::Frame(kStep);  // first-frame calls out of the way
}

void Finish(benchmark::State& state, long frames) {
  const PhysicsStats& stats = PhysicsWorld::Instance().Stats();
  state.counters["poses_pushed_per_frame"] = static_cast<double>(stats.posesPushed) / (frames + 2);
  state.counters["poses_held_per_frame"] = static_cast<double>(stats.posesHeld) / (frames + 2);
  state.counters["colliders"] = stats.bodies;
  BenchCharacter::climbFrames = 0;
  Engine::Stop();
}

void RunFrames(benchmark::State& state, const std::string& name) {
  Load(name);
  long frames = 0;
  for (auto _ : state) {
    Engine::Frame(kStep);
    ++frames;
  }
  Finish(state, frames);
}

// 5,000 still boxes and the climbing character.
void BM_StillFrame(benchmark::State& state) { RunFrames(state, LevelName(5000, false, false)); }

// 1,000 boxes turning and shuttling, each with the markers and line of its track.
void BM_MovingFrame(benchmark::State& state) { RunFrames(state, LevelName(1000, true, true)); }

void BM_ScaleFrame(benchmark::State& state) {
  RunFrames(state, LevelName(static_cast<int>(state.range(0)), state.range(1) != 0, false));
}

// A restart as the game does it: the old copy removed, the level built and woken, its first frame run.
void BM_ScaleRestart(benchmark::State& state) {
  std::string name = LevelName(static_cast<int>(state.range(0)), state.range(1) != 0, false);
  Load(name);
  long frames = 0;
  for (auto _ : state) {
    SceneManager::Instance().LoadSceneNow(name);
    Engine::Frame(kStep);
    ++frames;
  }
  Finish(state, frames);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"boxes", "moving"});
  for (int moving : {0, 1})
    for (int n : kSizes) b->Args({n, moving});
}
}  // namespace

BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleFrame)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleRestart)->Apply(Sizes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
