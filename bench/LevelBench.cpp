// The benchmark level on our engine: building it from its scene file, one
// frame without drawing (physics included), and one frame drawn off-screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchLevel.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace fs = std::filesystem;

namespace {
constexpr float kStep = 1.0f / 60.0f;

const char* SceneName(bool moving) { return moving ? "BenchMoving" : "BenchStill"; }

// Builds the level once per iteration; `fromDisk` reads and parses the file every
// time (a level's first load) instead of reusing the parsed file (a restart).
void BuildLevel(benchmark::State& state, bool fromDisk) {
  bool moving = state.range(0) != 0;
  StartBenchEngine(false);
  fs::path file = BenchContentDir() / "scenes" / (std::string(SceneName(moving)) + ".json");
  for (auto _ : state) {
    if (fromDisk) SceneLoader::ClearTemplateCache();
    auto scene = std::make_unique<Scene>("Bench");
    SceneLoader::BuildFromFile(file, *scene);
    benchmark::DoNotOptimize(scene->Objects().size());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  Engine::Stop();
}

void BM_BuildLevel(benchmark::State& state) { BuildLevel(state, false); }
void BM_BuildLevelFromDisk(benchmark::State& state) { BuildLevel(state, true); }

void RunFrames(benchmark::State& state, bool drawing) {
  bool moving = state.range(0) != 0;
  StartBenchEngine(drawing);
  SceneManager::Instance().LoadSceneNow(SceneName(moving));
  BenchCharacter::entered = 0;
  for (int i = 0; i < 2; ++i) Engine::Frame(kStep);  // first-frame calls out of the way
  long frames = 0;
  for (auto _ : state) {
    Engine::Frame(kStep);
    ++frames;
  }
  state.counters["poses_pushed_per_frame"] =
      benchmark::Counter(static_cast<double>(PhysicsWorld::Instance().Stats().posesPushed) / (frames + 2));
  Engine::Stop();
}

void BM_FrameNoDraw(benchmark::State& state) { RunFrames(state, false); }
void BM_FrameOffscreenDraw(benchmark::State& state) { RunFrames(state, true); }

// The character's 6000-frame climb, as the peer counts it.
void BM_EnteredOver6000Frames(benchmark::State& state) {
  bool moving = state.range(0) != 0;
  StartBenchEngine(false);
  for (auto _ : state) {
    SceneManager::Instance().LoadSceneNow(SceneName(moving));
    BenchCharacter::entered = 0;
    for (int i = 0; i < 6000; ++i) Engine::Frame(kStep);
  }
  state.counters["entered"] = BenchCharacter::entered;
  Engine::Stop();
}
// A restart as the game does it: the old level removed, the new one built from the
// parsed file and woken, its first frame run. The peer's figure instances and frees.
void BM_RestartLevel(benchmark::State& state) {
  bool moving = state.range(0) != 0;
  StartBenchEngine(false);
  SceneManager::Instance().LoadSceneNow(SceneName(moving));
  Engine::Frame(kStep);
  for (auto _ : state) {
    SceneManager::Instance().LoadSceneNow(SceneName(moving));
    Engine::Frame(kStep);
  }
  Engine::Stop();
}
}  // namespace

BENCHMARK(BM_BuildLevel)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestartLevel)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLevelFromDisk)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameNoDraw)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOffscreenDraw)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnteredOver6000Frames)
    ->ArgName("moving")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
