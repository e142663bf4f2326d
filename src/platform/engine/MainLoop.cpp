#include "platform/engine/MainLoop.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <iostream>

#include "platform/content/ContentError.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Report.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"

namespace {
constexpr float kFixedStep = 1.0f / 60.0f;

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

// Waits out the rest of the frame when a frame-rate target is set (window only).
void Pace(Uint64 frameStart) {
  if (Time::targetFrameRate <= 0) return;
  double budget = 1.0 / Time::targetFrameRate;
  double spent =
      static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

int RunFrames(const LaunchOptions& o, InputReplayer* replayer) {
  int frames = o.frames;
  if (frames < 0 && replayer && o.headless)
    frames = replayer->LastFrame() + 120;  // let the last touch play out
  Uint64 last = SDL_GetPerformanceCounter();
  int run = 0;
  while ((frames < 0 || run < frames) && !Application::QuitRequested()) {
    Uint64 start = SDL_GetPerformanceCounter();
    if (!o.headless) Engine::PumpEvents();
    float dt = kFixedStep;
    if (!o.fixedStep && !o.headless) dt = static_cast<float>(start - last) / SDL_GetPerformanceFrequency();
    last = start;
    bool lastFrame = frames >= 0 && run == frames - 1;
    if (!o.screenshotFile.empty() && (run == o.screenshotFrame || (o.screenshotFrame < 0 && lastFrame)))
      Engine::ScreenshotNextFrame(o.screenshotFile);
    Engine::Frame(dt);
    ++run;
    if (!o.headless) Pace(start);
  }
  return run;
}
}  // namespace

int RunGame(const LaunchOptions& o, const std::function<void(const std::string&)>& prepare) {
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
    Engine::Stop();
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
  Engine::Stop();
  return code;
}
