// What the effects cost when a frame is drawn: the effects fixture levels at a
// tall phone's size on the software renderer, with their lights, shadows and
// bubble trail, and the same frames with all three switched off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "FixtureGame.h"
#include "effects/ParticleObject.h"
#include "effects/Trail.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputReplayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PointLight2D.h"
#include "state/GameSettings.h"

namespace fs = std::filesystem;

namespace {
constexpr float kEffectsStep = 1.0f / 60.0f;

// Lights and shadows of every element kind; the light orb and its follow light; water with the trail.
const char* const kEffectLevels[] = {"EffectsShadowLevel", "EffectsLightLevel", "ContactWaterLevel"};

void StartLevel(const std::string& level) { StartFixtureGame(level, true); }

// Lights, the bubble trail and the one-shot particle effects off (the water's
// own bubbles stay), and no shadows made at set-up.
void SwitchEffectsOff() {
  SceneManager::Instance().ForEachActiveComponent([](Component& c) {
    bool effect = c.GetComponent<Trail>() || c.GetComponent<ParticleObject>();
    if (dynamic_cast<PointLight2D*>(&c) || (effect && dynamic_cast<ParticleSystem*>(&c))) c.enabled = false;
  });
}

void LoadAndPlay(InputReplayer& replayer, const std::string& level, bool effects, int frames) {
  GameSettings::shadow = effects;
  SceneManager::Instance().LoadSceneNow(level);
  fs::path input = fs::path(TAPWAY_TEST_SCENES) / (level + ".input");
  if (fs::exists(input)) {
    replayer.Load(input);
    replayer.Attach();
  }
  for (int i = 0; i < frames; ++i) {
    if (!effects) SwitchEffectsOff();
    Engine::Frame(kEffectsStep);
  }
}

// Timed frames run from 0.75 s to 2.75 s into the level, where the character is
// under way among the elements (in the water, past the light orb).
void EffectFrames(benchmark::State& state, bool effects) {
  constexpr int kLead = 45, kWindow = 120;
  std::string level = kEffectLevels[state.range(0)];
  StartLevel(level);
  InputReplayer replayer;
  LoadAndPlay(replayer, level, effects, kLead);
  int frame = 0;
  for (auto _ : state) {
    if (frame == kWindow) {
      state.PauseTiming();
      replayer.Detach();
      LoadAndPlay(replayer, level, effects, kLead);
      frame = 0;
      state.ResumeTiming();
    }
    if (!effects) {
      state.PauseTiming();
      SwitchEffectsOff();
      state.ResumeTiming();
    }
    Engine::Frame(kEffectsStep);
    ++frame;
  }
  state.SetLabel(level + (effects ? " with effects" : " without effects"));
  replayer.Detach();
  Engine::Stop();
}

void BM_EffectsFrameDrawn(benchmark::State& state) { EffectFrames(state, true); }
void BM_NoEffectsFrameDrawn(benchmark::State& state) { EffectFrames(state, false); }
}  // namespace

BENCHMARK(BM_EffectsFrameDrawn)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoEffectsFrameDrawn)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
