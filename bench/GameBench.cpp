// Real levels with their real components: a drawn frame at a tall phone's size,
// a frame without drawing while the character is under way, and a restart as
// the game does it (old scene removed, new one built and woken, first frame run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "FixtureGame.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputReplayer.h"
#include "state/SceneNames.h"

namespace fs = std::filesystem;

namespace {
constexpr float kStep = 1.0f / 60.0f;

struct PlayedLevel {
  const char* scene;
  const char* input;
};

// The fixtures in tests/scenes with their recorded input, the largest first; then the
// campaign level with the most objects, played with its solution.
const PlayedLevel kLevels[] = {{"SignWallsLevel", TAPWAY_TEST_SCENES "/SignWallsLevel.input"},
                               {"SignMovingLevel", TAPWAY_TEST_SCENES "/SignMovingLevel.input"},
                               {"ContactWaterLevel", TAPWAY_TEST_SCENES "/ContactWaterLevel.input"},
                               {"Level386", TAPWAY_LEVELS_DIR "/sp/386.input"}};

void StartGame(bool drawing, const std::string& level) {
  StartFixtureGame(level, drawing);
  SceneManager::Instance().LoadSceneNow(level);
}

// Plays the level's recorded input up to `frames`, so timed frames see the character under way.
void PlayInto(InputReplayer& replayer, const PlayedLevel& level, int frames) {
  replayer.Load(fs::path(level.input));
  replayer.Attach();
  for (int i = 0; i < frames; ++i) Engine::Frame(kStep);
}

// Every timed frame falls within the first seconds of play, while the character
// is among the level's elements: the level starts again every `kWindow` frames.
void LevelFrames(benchmark::State& state, bool drawing) {
  constexpr int kLead = 40, kWindow = 120;
  const PlayedLevel& played = kLevels[state.range(0)];
  std::string level = played.scene;
  StartGame(drawing, level);
  InputReplayer replayer;
  PlayInto(replayer, played, kLead);
  int frame = 0;
  for (auto _ : state) {
    if (frame == kWindow) {
      state.PauseTiming();
      replayer.Detach();
      SceneManager::Instance().LoadSceneNow(level);
      PlayInto(replayer, played, kLead);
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
// CPU time, as the benchmark library counts it: on a shared machine the wall clock
// mostly measures the other programs.
double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A sweep's figures, the dearest first, and its counters: how many, the slowest, the mean.
template <class Figure>
void SummariseSweep(benchmark::State& state, std::vector<Figure>& figures, const char* countName) {
  std::sort(figures.begin(), figures.end(),
            [](const Figure& a, const Figure& b) { return a.medianUs > b.medianUs; });
  double sum = 0;
  for (const Figure& f : figures) sum += f.medianUs;
  state.counters[countName] = static_cast<double>(figures.size());
  state.counters["slowest_us"] = figures.empty() ? 0.0 : figures.front().medianUs;
  state.counters["mean_us"] = figures.empty() ? 0.0 : sum / static_cast<double>(figures.size());
  state.SetLabel(figures.empty() ? "" : "slowest " + figures.front().scene);
}

// Every scene of the build list restarted as the game does it: the median of a few
// restarts per scene after a first load, the slowest scenes listed at the end. The start
// screen comes last: each load of it leaves one more settings object in the persistent set.
void BM_ShippedSceneRestarts(benchmark::State& state) {
  constexpr int kTimed = 5;
  StartGame(false, "MainMenu");
  std::vector<std::string> scenes = SceneManager::Instance().BuildList();
  std::stable_partition(scenes.begin(), scenes.end(),
                        [](const std::string& s) { return s != SceneName::startscreen; });
  struct Figure {
    double medianUs;
    std::string scene;
    size_t objects;
  };
  std::vector<Figure> figures;
  for (auto _ : state) {
    figures.clear();
    for (const std::string& scene : scenes) {
      if (!SceneManager::Instance().LoadSceneNow(scene)) continue;
      Engine::Frame(kStep);
      std::vector<double> us;
      for (int i = 0; i < kTimed; ++i) {
        double start = ThreadCpuMicroseconds();
        SceneManager::Instance().LoadSceneNow(scene);
        Engine::Frame(kStep);
        us.push_back(ThreadCpuMicroseconds() - start);
      }
      std::sort(us.begin(), us.end());
      figures.push_back({us[kTimed / 2], scene, SceneManager::Instance().Active().Objects().size()});
    }
  }
  SummariseSweep(state, figures, "scenes");
  for (size_t i = 0; i < figures.size() && i < 8; ++i)
    std::fprintf(stderr, "| %s | %zu | %.0f µs |\n", figures[i].scene.c_str(), figures[i].objects,
                 figures[i].medianUs);
  Engine::Stop();
}

// A campaign level's solution, as the level tools write it: levels/sp/001.input, levels/coop/001.input.
fs::path SolutionOf(const LevelScene& level) {
  char file[16];
  std::snprintf(file, sizeof file, "%03d.input", level.number);
  return fs::path(TAPWAY_LEVELS_DIR) / (level.coop ? "coop" : "sp") / file;
}

// Every campaign level of the build list drawn at 1080x2340 while played with its solution:
// the median CPU time of the frames 40 to 160 of the play (the character under way, as in
// BM_LevelFrameDrawn), every level listed on stderr at the end, the dearest first.
void BM_CampaignLevelsDrawn(benchmark::State& state) {
  constexpr int kLead = 40, kTimed = 120;
  StartGame(false, SceneName::mainMenu);
  std::vector<std::string> scenes = SceneManager::Instance().BuildList();
  Engine::Stop();
  struct Figure {
    double medianUs;
    std::string scene;
  };
  std::vector<Figure> figures;
  for (auto _ : state) {
    figures.clear();
    for (const std::string& scene : scenes) {
      LevelScene level = LevelScene::Parse(scene);
      if (!level.isLevel || !fs::exists(SolutionOf(level))) continue;
      StartGame(true, scene);
      std::string input = SolutionOf(level).string();
      InputReplayer replayer;
      PlayInto(replayer, {scene.c_str(), input.c_str()}, kLead);
      std::vector<double> us;
      for (int i = 0; i < kTimed; ++i) {
        double start = ThreadCpuMicroseconds();
        Engine::Frame(kStep);
        us.push_back(ThreadCpuMicroseconds() - start);
      }
      replayer.Detach();
      Engine::Stop();
      std::sort(us.begin(), us.end());
      figures.push_back({us[kTimed / 2], scene});
    }
  }
  SummariseSweep(state, figures, "levels");
  for (const Figure& f : figures) std::fprintf(stderr, "| %s | %.0f µs |\n", f.scene.c_str(), f.medianUs);
}
}  // namespace

BENCHMARK(BM_LevelFrameDrawn)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameNoDraw)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelRestart)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedSceneRestarts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampaignLevelsDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
