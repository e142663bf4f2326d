// The benchmark level on our engine: building it from its scene file, one
// frame without drawing (physics included), and one frame drawn off-screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchLevel.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlatformComponents.h"
#include "platform/physics/PhysicsWorld.h"

namespace fs = std::filesystem;

namespace {
constexpr float kStep = 1.0f / 60.0f;

fs::path ContentDir() {
  static fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / "tapway_bench_content";
    fs::create_directories(d / "sprites");
    std::ofstream(d / "sprites" / "bench_box.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10' rx='2' "
           "fill='#3c8dde'/></svg>";
    std::ofstream(d / "sprites" / "bench_player.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><circle cx='5' cy='5' r='5' "
           "fill='#ffb400'/></svg>";
    WriteBenchLevel(d, true);
    WriteBenchLevel(d, false);
    return d;
  }();
  return dir;
}

void StartEngine(bool drawing) {
  static bool registered = false;
  if (!registered) {
    RegisterPlatformComponents();
    RegisterBenchComponents();
    registered = true;
  }
  Log::SetEcho(false);
  Engine::Setup setup;
  setup.headless = true;
  setup.drawing = drawing;
  setup.width = 1080;  // a tall phone, as the fixture levels are drawn
  setup.height = 2340;
  setup.contentDir = ContentDir().string();
  setup.dataDir = (fs::temp_directory_path() / "tapway_bench_data").string();
  std::string error;
  if (!Engine::Start(setup, error)) throw std::runtime_error(error);
}

const char* SceneName(bool moving) { return moving ? "BenchMoving" : "BenchStill"; }

// Builds the level once per iteration; `fromDisk` reads and parses the file every
// time (a level's first load) instead of reusing the parsed file (a restart).
void BuildLevel(benchmark::State& state, bool fromDisk) {
  bool moving = state.range(0) != 0;
  StartEngine(false);
  fs::path file = ContentDir() / "scenes" / (std::string(SceneName(moving)) + ".json");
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
  StartEngine(drawing);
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
  StartEngine(false);
  for (auto _ : state) {
    SceneManager::Instance().LoadSceneNow(SceneName(moving));
    BenchCharacter::entered = 0;
    for (int i = 0; i < 6000; ++i) Engine::Frame(kStep);
  }
  state.counters["entered"] = BenchCharacter::entered;
  Engine::Stop();
}
}  // namespace

BENCHMARK(BM_BuildLevel)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLevelFromDisk)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameNoDraw)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOffscreenDraw)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnteredOver6000Frames)->ArgName("moving")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
