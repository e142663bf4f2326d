// Whole plays of real levels with their shipped solutions, the way the solver
// and the level tests play them: a fresh game state, the scene built, every
// frame simulated headless at the fixed step until the level asks for the
// next one. The rate counts every frame played, the scene load included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "levelrun/LevelRun.h"
#include "platform/input/InputEventFormat.h"

namespace fs = std::filesystem;

namespace {
const fs::path kSource = TAPWAY_SOURCE_DIR;

void PlayLevel(benchmark::State& state, const std::string& scene, const fs::path& input) {
  std::vector<InputEvent> events = InputEventFormat::ReadFile(input);
  int64_t frames = 0;
  for (auto _ : state) {
    LevelRunResult r = LevelRun::Play(scene, events);
    if (!r.Won()) {
      state.SkipWithError((scene + " was not won: " + RunOutcomeName(r.outcome) + " " + r.error).c_str());
      break;
    }
    frames += r.frames;
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames_per_play"] = static_cast<double>(frames) / std::max<int64_t>(1, state.iterations());
}

void Register(const std::string& scene, const fs::path& input) {
  if (!fs::exists(input)) return;
  benchmark::RegisterBenchmark(("BM_PlayLevel/" + scene).c_str(), PlayLevel, scene, input)
      ->Unit(benchmark::kMillisecond);
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (!LevelRun::Open(TAPWAY_CONTENT_DIR, {kSource / "tests" / "scenes"}, error)) {
    std::fprintf(stderr, "level_play_bench: %s\n", error.c_str());
    return 1;
  }
  // Campaign levels of several kinds once they are built, and a fixture level always.
  for (const char* n : {"009", "251", "401", "451"})
    Register(std::string("Level") + n, kSource / "levels" / "sp" / (std::string(n) + ".input"));
  Register("LevelCoop001", kSource / "levels" / "coop" / "001.input");
  Register("SignTapLevel", kSource / "tests" / "scenes" / "SignTapLevel.input");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  LevelRun::Close();
  return 0;
}
