/*
 * Checks that text with one event per line is played back on the right frames and that malformed
 * text is refused with a precise message. A replayer loads the text, is attached to Input, and
 * each BeginFrame then plays the next frame number, beginning with 0. The error tests never attach
 * it; they look at the exception and at what was kept.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "InputTestEvents.h"
#include "platform/input/Input.h"
#include "platform/input/InputEventFormat.h"
#include "platform/input/InputReplayer.h"

namespace {

class InputReplayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Input::SetScreenSize(1080, 1920);
  }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputReplayerTest, TapOnOneFrameGivesBeganThenEnded) {
  InputReplayer replayer;
  // Comment lines, blank lines and a comment behind an event are skipped. Positions are in pixels
  // as the game sees them, so 100 and 200 arrive unchanged.
  replayer.LoadText("# a tap on frame 2\n\n2 down 0 100 200\n2 up 0 100 200  # lifted at once\n", "tap.txt");
  replayer.Attach();
  // Frames 0 and 1 have no events and must show none.
  for (int frame = 0; frame < 2; ++frame) {
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0) << "frame " << frame;
  }
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
  // Both events belong to frame 2, but a touch shows one phase per frame, so the lift appears on
  // frame 3.
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(replayer.Finished());
}

TEST_F(InputReplayerTest, KeysAndCancelsReplay) {
  InputReplayer replayer;
  // The key press lasts for one frame, and the finger begins, moves and is cancelled on frames 0,
  // 1 and 2.
  replayer.LoadText("0 key Escape 0 0\n0 down 3 10 20\n1 move 3 15 20\n2 cancel 3 15 20\n", "keys.txt");
  replayer.Attach();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // file finger numbers are mapped like any device's
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputReplayerTest, DeviceEventsAreIgnoredWhileAttached) {
  InputReplayer replayer;
  // The recorded touch is on frame 1, while the single BeginFrame before Detach plays frame 0. A
  // touch seen there could only come from the device.
  replayer.LoadText("1 down 0 10 10\n", "one.txt");
  replayer.Attach();
  SdlInput::HandleEvent(test_events::Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  SdlInput::HandleEvent(test_events::Key(SDLK_ESCAPE));
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  replayer.Detach();
  // The key sent earlier was dropped, so this new press is what the next frame reports.
  SdlInput::HandleEvent(test_events::Key(SDLK_ESCAPE));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

struct BadLine {
  const char* line;
  const char* complaint;
};

// Takes the fixture's reset and screen size and adds the table row as a parameter.
class InputReplayerBadLineTest : public InputReplayerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(InputReplayerBadLineTest, ErrorNamesFileAndLine) {
  std::string text = "# header\n1 down 0 10 10\n" + std::string(GetParam().line) + "\n3 up 0 10 10\n";
  InputReplayer replayer;
  try {
    replayer.LoadText(text, "level7.txt");
    FAIL() << "accepted: " << GetParam().line;
  } catch (const InputFileError& e) {
    std::string message = e.what();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(message.rfind("level7.txt:3: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().complaint), std::string::npos) << message;
    // Control bytes from the input must not reach the message raw. The cast is needed because a
    // plain char may be signed, which would turn bytes above 127 negative.
    for (char c : message)
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "one printable line: " << message;
  }
  EXPECT_TRUE(replayer.Events().empty());  // nothing half-loaded
}

// Each row breaks one rule: a wrong word, too few or too many columns, a bad number, or a frame
// out of order or range. 10000001 is one above the highest frame allowed. In the last row two
// control bytes must come back in the message as written-out escapes.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputReplayerBadLineTest,
    ::testing::Values(BadLine{"x down 0 1 2", "frame"}, BadLine{"-2 down 0 1 2", "frame"},
                      BadLine{"2 tap 0 1 2", "unknown kind \"tap\""}, BadLine{"2 down 0 1", "5 columns"},
                      BadLine{"2 down 0 1 2 3", "5 columns"}, BadLine{"2 key Foo 0 0", "unknown key \"Foo\""},
                      BadLine{"2 down -1 1 2", "finger"}, BadLine{"2 down 0 1 y", "y must"},
                      BadLine{"2 down 0 1.5.2 3", "x must"}, BadLine{"0 down 1 1 2", "comes after frame 1"},
                      BadLine{"2147483600 down 0 1 2", "frame must be a whole number from 0 to 10000000"},
                      BadLine{"10000001 up 0 1 2", "from 0 to 10000000"},
                      BadLine{"2 down 0 1\x01\x7f 2", "x must be a number in \"2 down 0 1\\x01\\x7f 2\""}));

TEST_F(InputReplayerTest, FileErrorsNameThePath) {
  auto path =
      std::filesystem::temp_directory_path() / ("tapway_bad_replay_" + std::to_string(::getpid()) + ".txt");
  // The unnamed stream is closed at the end of this statement, so the file is complete before it
  // is loaded. Its second line has four columns instead of five.
  std::ofstream(path) << "0 down 0 1 2\n0 up 0 1\n";
  InputReplayer replayer;
  try {
    replayer.Load(path);
    FAIL() << "accepted a malformed file";
  } catch (const InputFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string() + ":2: "), std::string::npos) << e.what();
  }
  std::filesystem::remove(path);
  // The file is gone now, and a missing file raises the same type of error as a malformed one.
  EXPECT_THROW(replayer.Load(path), InputFileError);
}

}  // namespace
