/*
 * Checks that a recorded session, played back, shows the game the same input frame by frame, and
 * that a recording reaches its file while it is still running. Events enter through the SDL
 * handler, BeginFrame turns them into the state of a frame, and the recorder notes them with frame
 * numbers counted from its start. Input is global, so the fixture resets it around each test and
 * sets the screen size that finger positions are scaled by.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "InputTestEvents.h"
#include "platform/input/Input.h"
#include "platform/input/InputEventFormat.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"

using namespace test_events;

namespace {

// What the game sees in one frame.
struct FrameView {
  std::vector<Touch> touches;
  bool escape = false;
  // Compares the touches in list order with all their fields that Touch itself compares, so a
  // swapped order also counts as a difference.
  bool operator==(const FrameView&) const = default;
};

// Call it after BeginFrame, which is what fills in the state of the frame.
FrameView Snapshot() { return {Input::Touches(), Input::GetKeyDown(KeyCode::Escape)}; }

// A session with the awkward cases: a tap inside one frame, two devices,
// a drag, the back key, focus loss with fingers down, a quick mouse click.
std::vector<std::vector<SDL_Event>> Session() {
  // Each inner list holds the events before one BeginFrame. The empty lists at the end let
  // held-back phases come out: the mouse click begins in one frame and ends in the next, although
  // nothing new arrives.
  return {
      {Finger(SDL_FINGERDOWN, 11, 0.1f, 0.9f)},
      {Finger(SDL_FINGERMOTION, 11, 0.15f, 0.85f), Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f, 2),
       Key(SDLK_AC_BACK)},
      {Finger(SDL_FINGERDOWN, 12, 0.7f, 0.3f), Finger(SDL_FINGERUP, 12, 0.7f, 0.3f),
       Finger(SDL_FINGERMOTION, 11, 0.2f, 0.8f)},
      {Finger(SDL_FINGERUP, 4, 0.55f, 0.5f, 2)},
      {},
      {Finger(SDL_FINGERDOWN, 13, 0.3f, 0.3f), FocusLost()},
      {MouseButton(SDL_MOUSEBUTTONDOWN, 300, 400), MouseMotion(333, 420),
       MouseButton(SDL_MOUSEBUTTONUP, 333, 420)},
      {},
      {},
  };
}

class InputRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Input::SetScreenSize(1080, 1920);
  }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputRecorderTest, ReplayShowsTheSameTouchesEveryFrame) {
  Input::BeginFrame();  // recordings start mid-run: frames count from Start
  InputRecorder recorder;
  recorder.Start();
  std::vector<FrameView> recorded;
  for (const auto& frame : Session()) {
    for (const SDL_Event& e : frame) SdlInput::HandleEvent(e);
    Input::BeginFrame();
    recorded.push_back(Snapshot());
  }
  recorder.Stop();
  std::string text = recorder.Text();
  // The text must lose nothing: parsed again, it gives the very events the recorder holds.
  EXPECT_EQ(InputEventFormat::ParseText(text, "recording"), recorder.Events());

  // Playback starts from a clean state and the same screen size, so only the recorded text can
  // bring the touches back.
  Input::Reset();
  Input::SetScreenSize(1080, 1920);
  InputReplayer replayer;
  replayer.LoadText(text, "recording");
  replayer.Attach();
  std::vector<FrameView> replayed;
  for (size_t i = 0; i < recorded.size(); ++i) {
    // No device events are sent in this loop; the attached replayer supplies them as each frame
    // begins.
    Input::BeginFrame();
    replayed.push_back(Snapshot());
  }
  ASSERT_EQ(replayed.size(), recorded.size());
  for (size_t i = 0; i < recorded.size(); ++i)
    EXPECT_EQ(replayed[i], recorded[i]) << "frame " << i << "\n" << text;
  EXPECT_TRUE(replayer.Finished());
}

TEST_F(InputRecorderTest, StreamsEachLineToItsFile) {
  // The process number keeps test runs that share the folder from writing to the same file.
  auto path = std::filesystem::temp_directory_path() / ("tapway_input_recording_" + std::to_string(::getpid()) + ".txt");
  {
    InputRecorder recorder;
    recorder.Start(path);
    SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    SdlInput::HandleEvent(Key(SDLK_SPACE));
    Input::BeginFrame();
    SdlInput::HandleEvent(Finger(SDL_FINGERUP, 1, 0.25f, 0.5f));
    Input::BeginFrame();
    std::ifstream in(path);
    std::stringstream written;
    written << in.rdbuf();  // already on disk while still recording
    EXPECT_EQ(written.str(), recorder.Text());
    // On a 1080 by 1920 screen, 0.5 and 0.5 become 540 and 960, and 0.25 across becomes 270. The
    // first two events come before any BeginFrame and belong to frame 0, the lift to frame 1. A
    // key has no position and is written with zeros.
    EXPECT_NE(written.str().find("0 down 0 540 960\n0 key Space 0 0\n1 up 0 270 960\n"), std::string::npos)
        << written.str();
  }
  // The recorder was never stopped by hand; leaving the block destroyed it, and Input must not
  // keep a pointer to it.
  EXPECT_EQ(Input::Recorder(), nullptr);
  std::filesystem::remove(path);
}

TEST_F(InputRecorderTest, UnwritableFileIsAClearError) {
  InputRecorder recorder;
  EXPECT_THROW(recorder.Start("/nonexistent-folder/rec.txt"), InputFileError);
  // A failed start must not leave the recorder half running.
  EXPECT_FALSE(recorder.Recording());
}

}  // namespace
