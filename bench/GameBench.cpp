// Real levels with their real components: a drawn frame at a tall phone's size,
// a frame without drawing while the character is under way, and a restart as
// the game does it (old scene removed, new one built and woken, first frame run).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "FixtureGame.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputReplayer.h"

namespace fs = std::filesystem;

namespace {
constexpr float kStep = 1.0f / 60.0f;

// The fixtures in tests/scenes with their recorded input; the largest first.
const char* const kLevels[] = {"SignWallsLevel", "SignMovingLevel", "ContactWaterLevel"};

void StartGame(bool drawing, const std::string& level) {
  StartFixtureGame(level, drawing);
  SceneManager::Instance().LoadSceneNow(level);
}

// Plays the level's recorded input up to `frames`, so timed frames see the character under way.
void PlayInto(InputReplayer& replayer, const std::string& level, int frames) {
  replayer.Load(fs::path(TAPWAY_TEST_SCENES) / (level + ".input"));
  replayer.Attach();
  for (int i = 0; i < frames; ++i) Engine::Frame(kStep);
}

// Every timed frame falls within the first seconds of play, while the character
// is among the level's elements: the level starts again every `kWindow` frames.
void LevelFrames(benchmark::State& state, bool drawing) {
  constexpr int kLead = 40, kWindow = 120;
  std::string level = kLevels[state.range(0)];
  StartGame(drawing, level);
  InputReplayer replayer;
  PlayInto(replayer, level, kLead);
  int frame = 0;
  for (auto _ : state) {
    if (frame == kWindow) {
      state.PauseTiming();
      replayer.Detach();
      SceneManager::Instance().LoadSceneNow(level);
      PlayInto(replayer, level, kLead);
      frame = 0;
      state.ResumeTiming();
    }
    Engine::Frame(kStep);
    ++frame;
  }
  state.SetLabel(level + " " + SceneManager::Instance().ActiveName());
  replayer.Detach();
  Engine::Stop();
}

void BM_LevelFrameDrawn(benchmark::State& state) { LevelFrames(state, true); }
void BM_LevelFrameNoDraw(benchmark::State& state) { LevelFrames(state, false); }

// The largest scene of the game, restarted as the levels are.
const char* const kRestarted[] = {"SignWallsLevel", "SignMovingLevel", "ContactWaterLevel", "MainMenu"};

void BM_LevelRestart(benchmark::State& state) {
  std::string level = kRestarted[state.range(0)];
  StartGame(false, level);
  Engine::Frame(kStep);
  for (auto _ : state) {
    SceneManager::Instance().LoadSceneNow(level);
    Engine::Frame(kStep);
  }
  state.SetLabel(level);
  Engine::Stop();
}
}  // namespace

BENCHMARK(BM_LevelFrameDrawn)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameNoDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelRestart)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
