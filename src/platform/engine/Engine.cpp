/*
 * Starts the engine on SDL, runs its frames and shuts it down. Start settles folders and
 * environment first, then opens SDL, the render device, audio and the stores, and last gives
 * SceneManager its build list and scene builder. The main loop then alternates PumpEvents, which
 * hands SDL events to audio and input, with Frame, which carries that input through UI, game code
 * and drawing. The device, the drawing flag and a waiting screenshot name live at file level,
 * shared by these calls until one of the two stops.
 */
#include "platform/engine/Engine.h"

#include <SDL2/SDL.h>

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/backend/SdlAudio.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/input/backend/SdlInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/GameServices.h"
#include "platform/store/PlainStore.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UiSystem.h"

namespace {
// Null before Start, after a stop, and throughout a headless run without drawing, so each use
// checks it first.
std::unique_ptr<RenderDevice> device;
bool drawing = true;
std::string pendingScreenshot;
bool sdlStarted = false;

PointerPhase ToPointer(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return PointerPhase::Began;
    case TouchPhase::Moved:
      return PointerPhase::Moved;
    case TouchPhase::Stationary:
      return PointerPhase::Stationary;
    case TouchPhase::Ended:
      return PointerPhase::Ended;
    default:
      return PointerPhase::Canceled;
  }
}

// Widgets see every finger; the game still reads the same touches.
void ForwardTouchesToUi() {
  for (const Touch& t : Input::Touches())
    UiSystem::Instance().HandlePointer(t.fingerId, t.position, ToPointer(t.phase));
  UiSystem::Instance().HandleWheel(Input::mousePosition, Input::mouseScrollDelta);
}

void LoadBuildList() {
  // Without the file the list already set stays. A broken file can throw ContentError out of
  // Start, which RunGame catches.
  auto file = Paths::ContentDir() / "build.json";
  if (std::filesystem::exists(file)) SceneManager::Instance().SetBuildList(SceneLoader::LoadBuildList(file));
}
}  // namespace

bool Engine::Start(const Setup& setup, std::string& error) {
  if (!setup.contentDir.empty()) Paths::SetContentDir(setup.contentDir);
  if (!setup.dataDir.empty()) {
    // Must happen before the stores open below, since they take their folder from
    // Paths::DataDir().
    Paths::SetDataDir(setup.dataDir);
  } else if (char* pref = SDL_GetPrefPath("Tapway", "Tapway")) {
    Paths::SetDataDir(pref);  // the platform's own place for app data
    SDL_free(pref);
  }
  Application::SetHeadless(setup.headless);
  if (setup.headless) {
    // The last argument 0 keeps a value already in the environment. The video driver has to be
    // named before SDL_Init opens one.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 0);
    // SDL would turn SIGTERM and SIGINT into events that a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // The game reads no typed text, so X need not parse the locale's table of compose
  // sequences when SDL opens its input method (about a tenth of the start). A table
  // the user names stays.
  if (!setup.headless) SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  sdlStarted = true;
  drawing = setup.drawing;
  try {
    // Only a headless run with drawing off goes without a device. The vSync setting is read here,
    // as the window is made.
    if (drawing || !setup.headless)
      device = setup.headless ? RenderDevice::CreateOffscreen(setup.width, setup.height)
                              : RenderDevice::CreateWindow(setup.width, setup.height, Time::vSyncCount > 0);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  Screen::width = setup.width;
  Screen::height = setup.height;
  Input::SetScreenSize(setup.width, setup.height);
  AudioSystem::Init(setup.headless);
  PreferenceStore::Instance().Open(Paths::DataDir());
  PlainStore::Instance().Open(Paths::DataDir());
  LoadBuildList();
  SceneManager::Instance().SetBuilder(SceneLoader::Build);
  // Start may run again in the same process after Stop, but the UI hooks are installed once.
  static bool uiInstalled = false;
  if (!uiInstalled) UiSystem::Install();
  uiInstalled = true;
  return true;
}

namespace {
void StopTheWorld() {
  UiSystem::Instance().ReleaseAll();
  // Scenes go before the preferences close and physics resets, so both still exist while
  // components are destroyed.
  SceneManager::Instance().Reset();
  PreferenceStore::Instance().Close();
  PhysicsWorld::Instance().Reset();
}
}  // namespace

void Engine::Stop() {
  StopTheWorld();
  AudioSystem::Shutdown();
  device.reset();
  if (sdlStarted) SDL_Quit();
  sdlStarted = false;
}

void Engine::StopBeforeExit() {
  StopTheWorld();
  AudioSystem::SilenceForExit();
  device.reset();
  // SDL_Quit would shut down every subsystem; this ends just the two that Start opened and leaves
  // audio alone.
  if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  sdlStarted = false;
}

void Engine::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
        break;
      default:
        break;
    }
    // Every event is passed on, including those the switch has already handled.
    SdlAudio::HandleEvent(e);
    SdlInput::HandleEvent(e);
  }
}

void Engine::Frame(float realSeconds) {
  SceneManager& scenes = SceneManager::Instance();
  Input::BeginFrame();
  ForwardTouchesToUi();
  Time::Advance(realSeconds);
  // Starts run before physics and updates, so a component waiting in the queue is started before
  // its first update.
  scenes.RunStarts();
  GameServices::DeliverAnswers();  // the provider's answers, on this thread
  // Physics takes scaled time: a 0.02 s frame at timeScale 0.5 steps by 0.01 s, and at timeScale 0
  // by nothing.
  PhysicsWorld::Instance().Step(Time::deltaTime);
  scenes.RunUpdates();
  Scheduler::Instance().RunDue(Time::time);
  scenes.RunLateUpdates();
  if (drawing && device) {
    Renderer::DrawFrame(*device);
    // Taken before Present, after which the back buffer's contents can't be relied on. The name is
    // cleared even when writing fails, so each request gets one try.
    if (!pendingScreenshot.empty()) {
      if (!device->Screenshot(pendingScreenshot))
        Log::Error("cannot write the screenshot " + pendingScreenshot);
      pendingScreenshot.clear();
    }
    device->Present();
  }
  scenes.FinishFrame();
}

// A second request before the next drawn frame replaces the first.
void Engine::ScreenshotNextFrame(const std::string& file) { pendingScreenshot = file; }

bool Engine::Screenshot(const std::string& file) { return device && device->Screenshot(file); }
bool Engine::Drawing() { return drawing && device; }
