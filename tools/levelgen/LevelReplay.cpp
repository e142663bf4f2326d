/*
 * Plays one scene headless and reports how it ended, the progress and a hash of the final state.
 * PlayLevel clears what an earlier run left, starts the engine, loads the scene and only then
 * attaches the recorded input. It steps frames until the active scene changes, a scene loads again
 * or the frames run out. Once the engine has started, success and failure share the same teardown.
 */
#include "LevelReplay.h"

#include <cmath>

#include "FinalStateHash.h"
#include "game/Bootstrap.h"
#include "game/GameComponents.h"
#include "localisation/World.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlatformComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplayer.h"
#include "state/GameSettings.h"

namespace {
constexpr float kReplayStep = 1.0f / 60.0f;
// Marks a missing object, so that it still fills its two columns and the row keeps its layout.
constexpr double kNoPosition = NAN;

void PushPosition(std::vector<double>& row, Object* o) {
  if (!o) {
    row.push_back(kNoPosition);
    row.push_back(kNoPosition);
    return;
  }
  auto p = o->transform.GetPosition();
  row.push_back(p.x);
  row.push_back(p.y);
}

int Progress(bool coop) { return coop ? GameSettings::levelCP : GameSettings::levelSP; }
}  // namespace

void RegisterLevelReplayComponents() {
  RegisterPlatformComponents();
  RegisterGameComponents();
}

LevelRun PlayLevel(const LevelRunRequest& request) {
  LevelRun run;
  Log::Clear();
  Time::Reset();
  Input::Reset();
  // Deletes the whole folder, so dataDir must hold nothing worth keeping.
  std::filesystem::remove_all(request.dataDir);
  Engine::Setup setup;
  setup.headless = true;
  setup.drawing = false;
  setup.contentDir = request.contentDir.string();
  setup.dataDir = request.dataDir.string();
  if (!Engine::Start(setup, run.error)) return run;
  SceneLoader::ClearSceneFolders();
  for (const auto& f : request.sceneFolders) SceneLoader::AddSceneFolder(f);
  SceneManager& scenes = SceneManager::Instance();
  int loads = 0;
  // The callback refers to a local variable and must be cleared before this function returns.
  scenes.onSceneLoaded = [&loads](Scene&) { ++loads; };
  GameSettings::ResetState();
  World::Reset();
  ::Bootstrap::Prepare(request.scene);
  InputReplayer replayer;
  try {
    if (!scenes.LoadSceneNow(request.scene)) throw std::runtime_error("no scene " + request.scene);
    replayer.Load(request.input);
    replayer.Attach();
    bool coop = GameSettings::coopMode;
    run.progressBefore = Progress(coop);
    // Taken after the scene's own load, so only a later load counts as a restart.
    int firstLoads = loads;
    std::vector<double> last;
    run.outcome = "timeout";
    for (run.frames = 0; run.frames < request.maxFrames; ++run.frames) {
      Engine::Frame(kReplayStep);
      // Tested before the load count, because entering another scene can raise that count too. The
      // deciding frame is not counted: a win in the tenth step reports 9 frames.
      if (scenes.ActiveName() != request.scene) {
        run.outcome = "won";
        run.nextScene = scenes.ActiveName();
        break;
      }
      if (loads != firstLoads) {
        run.outcome = "lost";
        break;
      }
      std::vector<double> row;
      PushPosition(row, scenes.Find("Player"));
      if (coop) PushPosition(row, scenes.Find("Player2"));
      // Copied before the watched objects join the row, so the hash does not depend on what is
      // watched or traced.
      last = row;
      if (request.keepTrace) {
        for (const std::string& w : request.watched) PushPosition(row, scenes.Find(w));
        run.trace.push_back(std::move(row));
      }
    }
    run.progressAfter = Progress(coop);
    FinalStateHash hash;
    for (double v : last) hash.Add(std::isnan(v) ? 0.0 : v);
    hash.Add(run.progressAfter);
    hash.Add(run.frames);
    run.finalHash = hash.Hex();
  } catch (const std::exception& e) {
    run.error = e.what();
  }
  replayer.Detach();
  // An exception leads here too, so the callback never outlives `loads`.
  scenes.onSceneLoaded = nullptr;
  Engine::Stop();
  return run;
}
