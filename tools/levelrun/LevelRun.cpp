/*
 * Runs level scenes in one process-wide headless engine session and reports how each run ended.
 * Open has to succeed before Play, which resets the shared singletons, loads the scene and then
 * swaps in a scene builder that records the level's request for a next scene. Frames run until
 * that request, the frame limit or the caller's hook ends them. PlayFile only reads the events and
 * hands them to Play; Close stops the engine and deletes the session's data folder.
 */
#include "levelrun/LevelRun.h"

#include <unistd.h>

#include "game/Bootstrap.h"
#include "game/GameComponents.h"
#include "levelrun/FinalStateHash.h"
#include "localisation/World.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlatformComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputEventFormat.h"
#include "platform/input/InputReplayer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PlainStore.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UiSystem.h"
#include "state/GameSettings.h"

namespace {
constexpr float kRunStep = 1.0f / 60.0f;

bool sessionOpen = false;
std::filesystem::path sessionDataDir;

// Memory-backed when the system has it: every win writes the store, and a
// synced write to disk would cost more than the whole level.
std::filesystem::path FreshDataDir() {
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                   : std::filesystem::temp_directory_path();
  // The process id keeps runs in parallel processes out of each other's folder.
  return base / ("tapway_levelrun_" + std::to_string(::getpid()));
}

// Leaves the process as a fresh `tapway` finds it: no scene, no persistent
// objects, a new physics world, an empty save store, the clock at zero.
void ResetGame() {
  UiSystem::Instance().ReleaseAll();
  SceneManager::Instance().Reset();
  PhysicsWorld::Instance().Reset();
  // The store is closed before its folder is deleted and opened again once the folder exists, so
  // no saved progress carries over from the previous play.
  PreferenceStore::Instance().Close();
  std::filesystem::remove_all(sessionDataDir);
  std::filesystem::create_directories(sessionDataDir);
  PreferenceStore::Instance().Open(sessionDataDir);
  PlainStore::Instance().Open(sessionDataDir);
  Log::Clear();
  Time::Reset();
  Input::Reset();
  GameSettings::ResetState();
  World::Reset();
}

// Picks the counter by the current mode, so Play calls it only after the scene has loaded.
int Progress() { return GameSettings::coopMode ? GameSettings::levelCP : GameSettings::levelSP; }

// Catches the scene the level asks for at its end without building it: the
// level's own objects are still there to be hashed, and nothing is loaded.
struct EndRequest {
  bool asked = false;
  std::string scene;
  uint64_t hash = 0;
};

void CatchEndRequests(EndRequest& request) {
  // The builder holds a reference to the caller's request, so it must be replaced before that
  // request goes out of scope; Play does so after its loop.
  SceneManager::Instance().SetBuilder([&request](const std::string& name, Scene&) {
    // Only the first request counts. A later one changes neither the name nor the hash.
    if (!request.asked) {
      request.asked = true;
      request.scene = name;
      request.hash = FinalStateHash::OfCurrentState(name);
    }
    return true;  // an empty scene stands in for it
  });
}
}  // namespace

const char* RunOutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Won:
      return "won";
    case RunOutcome::Lost:
      return "lost";
    case RunOutcome::TimedOut:
      return "timed out";
  }
  return "?";
}

bool LevelRun::Open(const std::filesystem::path& contentDir,
                    const std::vector<std::filesystem::path>& sceneDirs, std::string& error) {
  // A second Open keeps the running session and ignores its arguments; other folders need a Close
  // first.
  if (sessionOpen) return true;
  // Outlives Close, so reopening a session in the same process doesn't register the component
  // types twice.
  static bool registered = false;
  if (!registered) {
    RegisterPlatformComponents();
    RegisterGameComponents();
    registered = true;
  }
  sessionDataDir = FreshDataDir();
  std::filesystem::remove_all(sessionDataDir);
  std::filesystem::create_directories(sessionDataDir);
  Engine::Setup setup;
  setup.headless = true;
  setup.drawing = false;
  setup.contentDir = contentDir.string();
  setup.dataDir = sessionDataDir.string();
  // On failure sessionOpen stays false, so Play refuses to run and Close does nothing.
  if (!Engine::Start(setup, error)) return false;
  SceneLoader::ClearSceneFolders();
  for (const auto& dir : sceneDirs) SceneLoader::AddSceneFolder(dir);
  sessionOpen = true;
  return true;
}

void LevelRun::Close() {
  if (!sessionOpen) return;
  Input::Reset();
  Engine::Stop();
  std::filesystem::remove_all(sessionDataDir);
  sessionOpen = false;
}

bool LevelRun::IsOpen() { return sessionOpen; }

LevelRunResult LevelRun::Play(const std::string& scene, const std::vector<InputEvent>& input,
                              const LevelRunOptions& options) {
  LevelRunResult result;
  if (!sessionOpen) {
    result.error = "the level run session is not open";
    return result;
  }
  ResetGame();
  SceneManager& scenes = SceneManager::Instance();
  InputReplayer replayer;
  replayer.SetEvents(input);
  replayer.Attach();
  EndRequest request;
  try {
    Bootstrap::Prepare(scene);
    // The builder hasn't been swapped yet, so this early return has only the replayer to undo.
    if (!scenes.LoadSceneNow(scene)) {
      replayer.Detach();
      result.error = "no scene named '" + scene + "'";
      return result;
    }
    result.progressBefore = Progress();
    // Must follow the load: installed earlier, the catcher would take the level's own load for its
    // end request and leave the scene empty.
    CatchEndRequests(request);
    while (result.frames < options.maxFrames) {
      Engine::Frame(kRunStep);
      // The hook gets the number before the increment: after the first frame it sees 0 while
      // result.frames is 1. It isn't called for the frame that asked for a scene.
      int frame = result.frames++;
      if (request.asked) break;
      if (options.afterFrame && !options.afterFrame(frame)) break;
    }
  } catch (const std::exception& e) {
    result.error = e.what();  // a content error names its file, object and field
  }
  scenes.SetBuilder(SceneLoader::Build);
  replayer.Detach();
  result.progressAfter = Progress();
  if (request.asked) {
    // A level that asks for itself again was lost: Level007 asking for Level007 is Lost, asking
    // for Level008 is Won.
    result.outcome = request.scene == scene ? RunOutcome::Lost : RunOutcome::Won;
    result.nextScene = request.scene;
    result.finalHash = request.hash;
  } else {
    // Without a request the outcome keeps its TimedOut default, also when the hook or an exception
    // ended the run.
    result.finalHash = FinalStateHash::OfCurrentState("");
  }
  return result;
}

LevelRunResult LevelRun::PlayFile(const std::string& scene, const std::filesystem::path& inputFile,
                                  const LevelRunOptions& options) {
  std::vector<InputEvent> events;
  try {
    events = InputEventFormat::ReadFile(inputFile);
  } catch (const std::exception& e) {
    LevelRunResult result;
    result.error = e.what();
    return result;
  }
  return Play(scene, events, options);
}
