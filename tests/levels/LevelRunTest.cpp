// The shared run library plays a level the way the program does and tells a
// win from a loss and from a level that never ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "levelrun/FinalStateHash.h"
#include "levelrun/LevelRun.h"
#include "platform/input/InputEventFormat.h"

namespace {
const std::filesystem::path kScenes = TAPWAY_TEST_SCENES;

class LevelRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LevelRun::Open(TAPWAY_CONTENT_DIR, {kScenes}, error)) << error;
  }
  void TearDown() override { LevelRun::Close(); }

  static std::vector<InputEvent> Events(const char* text) {
    return InputEventFormat::ParseText(text, "test");
  }
};

// The fixture's recording: launch, right on the first sign, up on the second.
TEST_F(LevelRunTest, RecordedSolutionWinsAndAsksForTheNextScene) {
  LevelRunResult r = LevelRun::PlayFile("SignTapLevel", kScenes / "SignTapLevel.input");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.outcome, RunOutcome::Won);
  // Outside the campaign the next scene is the main menu; progress moves from 1 to 2.
  EXPECT_EQ(r.nextScene, "MainMenu");
  EXPECT_EQ(r.progressBefore, 1);
  EXPECT_EQ(r.progressAfter, 2);
  // The finish comes 2 s (120 frames) after the finish contact, which is after the last tap at frame 106.
  EXPECT_GT(r.frames, 106 + 120);
}

// Turned right on the first sign and never up again, the character leaves the screen sideways.
TEST_F(LevelRunTest, LeavingTheScreenIsALossThatReloadsTheLevel) {
  LevelRunResult r = LevelRun::Play("SignTapLevel", Events("10 down 0 540 288\n12 up 0 540 288\n"
                                                           "74 down 0 540 480\n76 up 0 540 480\n"));
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.outcome, RunOutcome::Lost);
  EXPECT_EQ(r.nextScene, "SignTapLevel");
  EXPECT_EQ(r.progressAfter, r.progressBefore);
}

TEST_F(LevelRunTest, ALevelNeverLaunchedTimesOut) {
  LevelRunOptions options;
  options.maxFrames = 300;
  LevelRunResult r = LevelRun::Play("SignTapLevel", {}, options);
  EXPECT_EQ(r.outcome, RunOutcome::TimedOut);
  EXPECT_EQ(r.frames, 300);
  EXPECT_EQ(r.nextScene, "");
}

// Each play starts afresh: the win of the first leaves no progress for the second, and both end alike.
TEST_F(LevelRunTest, PlaysAreIndependentAndRepeatable) {
  LevelRunResult a = LevelRun::PlayFile("SignTapLevel", kScenes / "SignTapLevel.input");
  LevelRun::Play("SignSwipeLevel", {});
  LevelRunResult b = LevelRun::PlayFile("SignTapLevel", kScenes / "SignTapLevel.input");
  EXPECT_EQ(b.progressBefore, 1);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(FinalStateHash::Hex(a.finalHash), FinalStateHash::Hex(b.finalHash));
}

TEST_F(LevelRunTest, TheFinalHashTellsDifferentEndsApart) {
  LevelRunResult tap = LevelRun::PlayFile("SignTapLevel", kScenes / "SignTapLevel.input");
  LevelRunResult swipe = LevelRun::PlayFile("SignSwipeLevel", kScenes / "SignSwipeLevel.input");
  ASSERT_TRUE(tap.Won());
  ASSERT_TRUE(swipe.Won());
  EXPECT_NE(tap.finalHash, swipe.finalHash);
}

TEST_F(LevelRunTest, AfterFrameSeesEveryFrameAndCanStopTheRun) {
  int seen = 0;
  LevelRunOptions options;
  options.afterFrame = [&seen](int frame) {
    EXPECT_EQ(frame, seen);
    ++seen;
    return frame < 49;
  };
  LevelRunResult r = LevelRun::Play("SignTapLevel", {}, options);
  EXPECT_EQ(seen, 50);
  EXPECT_EQ(r.frames, 50);
  EXPECT_EQ(r.outcome, RunOutcome::TimedOut);
}

TEST_F(LevelRunTest, AMissingSceneOrInputIsAnErrorNotALoss) {
  EXPECT_NE(LevelRun::Play("NoSuchLevel", {}).error, "");
  LevelRunResult r = LevelRun::PlayFile("SignTapLevel", kScenes / "NoSuch.input");
  EXPECT_NE(r.error.find("NoSuch.input"), std::string::npos) << r.error;
}

TEST(FinalStateHash, HexHasSixteenDigitsAndReadsBack) {
  uint64_t back = 0;
  EXPECT_EQ(FinalStateHash::Hex(0xabcULL), "0000000000000abc");
  ASSERT_TRUE(FinalStateHash::ParseHex("00000000deadBEEF", back));
  EXPECT_EQ(back, 0xdeadbeefULL);
  EXPECT_FALSE(FinalStateHash::ParseHex("deadbeef", back));
  EXPECT_FALSE(FinalStateHash::ParseHex("000000000000000g", back));
}

// FNV-1a of the single byte 'a' is the published test value af63dc4c8601ec8c.
TEST(FinalStateHash, IsFnv1a) {
  FinalStateHash h;
  h.Add("a", 1);
  EXPECT_EQ(FinalStateHash::Hex(h.Value()), "af63dc4c8601ec8c");
}
}  // namespace
