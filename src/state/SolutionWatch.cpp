/*
 * Replays a recorded input file in place of the player's own input. Begin reads the file, fits its
 * touches to the screen, sets the power-ups aside and attaches the shared replayer before it
 * requests the scene; End undoes this. The active_ flag tells whether kept_ holds values that
 * still have to be given back.
 */
#include "state/SolutionWatch.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/input/InputEventFormat.h"
#include "platform/input/InputReplayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "state/GameSettings.h"

SolutionWatch::PowerUps SolutionWatch::kept_;

namespace {
constexpr Vec2 kRecordedScreen{1080.0f, 1920.0f};
constexpr float kRecordedCameraSize = 5.0f;

InputReplayer& Replayer() {
  static InputReplayer replayer;
  return replayer;
}
}  // namespace

std::filesystem::path SolutionWatch::FileFor(std::string_view scene) {
  return Paths::ContentDir() / "solutions" / (std::string(scene) + ".input");
}

bool SolutionWatch::HasSolution(std::string_view scene) {
  std::error_code ec;
  return std::filesystem::is_regular_file(FileFor(scene), ec);
}

bool SolutionWatch::Begin(const std::string& scene) { return Begin(scene, FileFor(scene)); }

bool SolutionWatch::Begin(const std::string& scene, const std::filesystem::path& file) {
  std::vector<InputEvent> events;
  try {
    events = InputEventFormat::ReadFile(file);
  } catch (const std::exception& e) {
    Log::Error(std::string("cannot play the solution: ") + e.what());
    return false;
  }
  Camera* camera = Camera::Main();
  // Without a main camera the recorded size stands in, and the scale then follows the screen
  // height alone.
  FitToScreen(events, {static_cast<float>(Screen::width), static_cast<float>(Screen::height)},
              camera ? camera->orthographicSize : kRecordedCameraSize);
  // A second Begin during a watch must not take them again: GameSettings then holds the cleared
  // values, and the player's own would be lost.
  if (!active_) kept_ = TakePowerUps();
  GivePowerUps(PowerUps{});
  // The recording was made on a fresh start of the game: same random stream, same clock rate.
  Random::SeedAsAtStart();
  Time::timeScale = 1.0f;
  Replayer().SetEvents(std::move(events));
  Replayer().Attach();  // the new scene's first frame is the recording's frame 0
  Application::RequestFixedStep(true);
  active_ = true;
  SceneManager::Instance().LoadScene(scene);
  return true;
}

bool SolutionWatch::Interrupted() { return active_ && Replayer().DevicePressed(); }

void SolutionWatch::StopAndRestart() {
  // Ending first gives back the power-ups and detaches the replayer before the restart is
  // requested.
  End();
  Time::timeScale = 1.0f;
  SceneManager& sm = SceneManager::Instance();
  sm.LoadScene(sm.ActiveName());
}

void SolutionWatch::End() {
  // Without this guard a call outside a watch would overwrite the current power-ups with whatever
  // kept_ last held.
  if (!active_) return;
  Replayer().Detach();
  Application::RequestFixedStep(false);
  GivePowerUps(kept_);
  active_ = false;
}

void SolutionWatch::FitToScreen(std::vector<InputEvent>& events, Vec2 screen, float cameraSize) {
  float pixelsPerUnit = screen.y / (2.0f * cameraSize);
  float recordedPixelsPerUnit = kRecordedScreen.y / (2.0f * kRecordedCameraSize);
  float scale = pixelsPerUnit / recordedPixelsPerUnit;
  for (InputEvent& e : events) {
    // On 1080 x 2340 with camera size 5.5 the scale is 212.7 / 192 = 1.108, so a touch at x 732,
    // one unit right of the centre, moves to 752.7.
    e.position.x = screen.x / 2.0f + (e.position.x - kRecordedScreen.x / 2.0f) * scale;
    e.position.y = screen.y / 2.0f + (e.position.y - kRecordedScreen.y / 2.0f) * scale;
  }
}

SolutionWatch::PowerUps SolutionWatch::TakePowerUps() {
  return {GameSettings::gameSpeed, GameSettings::shield, GameSettings::slowmo};
}

void SolutionWatch::GivePowerUps(const PowerUps& p) {
  GameSettings::gameSpeed = p.gameSpeed;
  GameSettings::shield = p.shield;
  GameSettings::slowmo = p.slowmo;
}
