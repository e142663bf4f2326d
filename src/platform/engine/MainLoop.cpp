#include "platform/engine/MainLoop.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <iostream>

#include "platform/content/ContentError.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Report.h"
#include "platform/engine/StopSignals.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"

namespace {
constexpr float kFixedStep = 1.0f / 60.0f;
constexpr int kFixedStepRate = 60;  // frames per second of a fixed-step run in the window

// "tests/scenes/Foo.json" runs the scene "Foo" from that folder.
std::string SceneToLoad(const LaunchOptions& o) {
  if (o.scene.empty()) {
    // The first scene of the build order; while it is still missing, the demo.
    const auto& list = SceneManager::Instance().BuildList();
    if (!list.empty() && SceneLoader::FindSceneFile(list.front())) return list.front();
    return "Demo";
  }
  std::filesystem::path p(o.scene);
  if (p.extension() == ".json") {
    SceneLoader::AddSceneFolder(p.parent_path().empty() ? "." : p.parent_path());
    return p.stem().string();
  }
  return o.scene;
}

// Waits for the next frame's slot (window only). The slots keep a fixed rhythm, so a
// sleep that ends late is made up on the next frame instead of slowing the game down.
void Pace(Uint64& deadline, int frameRate) {
  if (frameRate <= 0) {
    deadline = 0;
    return;
  }
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 budget = frequency / static_cast<Uint64>(frameRate);
  Uint64 now = SDL_GetPerformanceCounter();
  if (deadline == 0 || now > deadline + budget) deadline = now;  // fell behind: a new rhythm from here
  deadline += budget;
  if (now < deadline) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / frequency));
}

int RunFrames(const LaunchOptions& o, InputReplayer* replayer) {
  int frames = o.frames;
  if (frames < 0 && replayer && o.headless)
    frames = replayer->LastFrame() + 120;  // let the last touch play out
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 deadline = 0;
  int run = 0;
  while ((frames < 0 || run < frames) && !Application::QuitRequested() && !StopSignals::Requested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    if (!o.headless) Engine::PumpEvents();
    bool fixed = o.fixedStep || o.headless || Application::FixedStepRequested();
    float dt = kFixedStep;
    if (!fixed) dt = static_cast<float>(start - last) / SDL_GetPerformanceFrequency();
    last = start;
    bool lastFrame = frames >= 0 && run == frames - 1;
    if (!o.screenshotFile.empty() && (run == o.screenshotFrame || (o.screenshotFrame < 0 && lastFrame)))
      Engine::ScreenshotNextFrame(o.screenshotFile);
    Engine::Frame(dt);
    ++run;
    if (!o.headless && !lastFrame)  // nothing follows the last frame to wait for
      Pace(deadline, Application::FixedStepRequested() ? kFixedStepRate : Time::targetFrameRate);
  }
  return run;
}

// A --scene that names nothing ends the run before anything starts, in one line.
bool SceneExists(const LaunchOptions& o) {
  if (o.scene.empty()) return true;  // the build list's first scene, checked when it loads
  if (!o.contentDir.empty()) Paths::SetContentDir(o.contentDir);
  for (const auto& dir : o.sceneDirs) SceneLoader::AddSceneFolder(dir);
  std::string scene = SceneToLoad(o);
  if (SceneLoader::FindSceneFile(scene)) return true;
  std::cerr << "tapway: no scene named '" << scene << "' in " << (Paths::ContentDir() / "scenes").string()
            << (o.sceneDirs.empty() ? "" : " or the --scene-dir folders") << '\n';
  return false;
}
}  // namespace

int RunGame(const LaunchOptions& o, const std::function<void(const std::string&)>& prepare) {
  if (!SceneExists(o)) return 2;
  if (o.headless) StopSignals::Install();
  Engine::Setup setup;
  setup.headless = o.headless;
  setup.drawing = !o.headless || !o.screenshotFile.empty();
  setup.width = o.width;
  setup.height = o.height;
  setup.contentDir = o.contentDir;
  setup.dataDir = o.dataDir;
  std::string error;
  try {
    if (!Engine::Start(setup, error)) {
      std::cerr << "tapway: " << error << '\n';
      return 1;
    }
  } catch (const ContentError& e) {
    // content/build.json is read while the engine starts.
    std::cerr << e.what() << '\n';
    Engine::StopBeforeExit();
    return 2;
  }
  for (const auto& dir : o.sceneDirs) SceneLoader::AddSceneFolder(dir);
  int code = 0;
  int run = 0;
  try {
    InputReplayer replayer;
    InputRecorder recorder;
    if (!o.inputFile.empty()) {
      replayer.Load(o.inputFile);
      replayer.Attach();
    }
    if (!o.recordFile.empty()) recorder.Start(o.recordFile);
    std::string scene = SceneToLoad(o);
    if (prepare) prepare(scene);
    if (!SceneManager::Instance().LoadSceneNow(scene)) {
      std::cerr << "tapway: no scene named '" << scene << "'\n";
      code = 2;
    } else {
      run = RunFrames(o, o.inputFile.empty() ? nullptr : &replayer);
    }
    recorder.Stop();
    replayer.Detach();
  } catch (const ContentError& e) {
    std::cerr << e.what() << '\n';
    code = 2;
  } catch (const std::exception& e) {
    std::cerr << "tapway: " << e.what() << '\n';
    code = 2;
  }
  if (!o.reportFile.empty() && !Report::Write(o.reportFile, run)) {
    std::cerr << "tapway: cannot write the report " << o.reportFile << '\n';
    code = code ? code : 1;
  }
  Engine::StopBeforeExit();  // the program ends with this run
  return code;
}
