// The solver on a small fixture: a spike ball straight above the start, so the
// only way up is right on the first sign and up again on the second.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "levelrun/LevelRun.h"
#include "solve/Gestures.h"
#include "solve/LevelSolver.h"
#include "solve/MarginProof.h"
#include "solve/SolveAction.h"

namespace {
const std::filesystem::path kFixtures = TAPWAY_TEST_SCENES;
constexpr const char* kDetour = "SolveDetourLevel";

class LevelSolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LevelRun::Open(TAPWAY_CONTENT_DIR, {kFixtures}, error)) << error;
  }
  void TearDown() override { LevelRun::Close(); }

  static SolverResult SolveDetour(std::set<ActionFamily> without = {}) {
    SolverSettings s;
    s.without = std::move(without);
    s.maxSolutions = 1;
    return LevelSolver(kDetour, s).Solve();
  }
};

TEST_F(LevelSolverTest, FindsTheDetourWithALaunchAndTwoTaps) {
  SolverResult r = SolveDetour();
  ASSERT_TRUE(r.solved) << r.note;
  ASSERT_EQ(r.actions.size(), 3u);
  EXPECT_EQ(r.actions[0].kind, ActionKind::Launch);
  EXPECT_EQ(r.actions[1].kind, ActionKind::Tap);
  EXPECT_EQ(r.actions[2].kind, ActionKind::Tap);
  EXPECT_TRUE(LevelRun::Play(kDetour, ActionInput::Events(r.actions, r.cameraHalfHeight)).Won());
}

// Ablation: with taps taken away, nothing gets past the spikes.
TEST_F(LevelSolverTest, WithoutTapsTheDetourCannotBeBeaten) {
  SolverResult r = SolveDetour({ActionFamily::SignTap});
  EXPECT_FALSE(r.solved);
  EXPECT_GT(r.plays, 0);
}

TEST_F(LevelSolverTest, TheDetourSolutionKeepsItsMarginAndSurvivesNoise) {
  SolverResult r = SolveDetour();
  ASSERT_TRUE(r.solved) << r.note;
  MarginSettings ms;
  ms.margin = 3;
  ms.searchRadius = 3;
  ms.noiseRuns = 10;
  MarginReport proof = MarginProof::Prove(kDetour, ActionInput::Events(r.actions, r.cameraHalfHeight), ms);
  EXPECT_TRUE(proof.wins);
  EXPECT_EQ(proof.actions, 3);
  EXPECT_TRUE(proof.marginHolds);
  EXPECT_EQ(proof.narrowestWindow, 7);  // ±3 all win: the window reaches the edges of what was measured
  EXPECT_GE(proof.NoiseSuccess(), 0.9);
}

// Moved to the last frame on which it still turns the character up, the second
// tap has no room left later: the proof must say so.
TEST_F(LevelSolverTest, ATapAtTheEdgeOfItsSignFailsTheMargin) {
  SolverResult r = SolveDetour();
  ASSERT_TRUE(r.solved) << r.note;
  std::vector<SolveAction> actions = r.actions;
  auto wins = [&] { return LevelRun::Play(kDetour, ActionInput::Events(actions, r.cameraHalfHeight)).Won(); };
  ASSERT_TRUE(wins());
  int steps = 0;
  while (wins() && steps++ < 60) ++actions[2].frame;
  --actions[2].frame;
  ASSERT_TRUE(wins());
  MarginSettings ms;
  ms.margin = 3;
  ms.searchRadius = 3;
  ms.noiseRuns = 0;
  MarginReport proof = MarginProof::Prove(kDetour, ActionInput::Events(actions, r.cameraHalfHeight), ms);
  ASSERT_EQ(proof.windows.size(), 3u);
  EXPECT_EQ(proof.windows[2].latest, 0);
  EXPECT_FALSE(proof.marginHolds);
}

TEST(Gestures, ALaunchActsOnItsLiftATapOnItsLanding) {
  std::vector<SolveAction> actions{{ActionKind::Launch, 60, 1, 0.5f, ""},
                                   {ActionKind::Tap, 102, 1, 0.0f, ""},
                                   {ActionKind::SwipeRight, 130, 1, 0.0f, ""}};
  Gestures g(ActionInput::Events(actions, 5.0f));
  ASSERT_EQ(g.Count(), 3);
  EXPECT_EQ(g.ActingFrame(0), 60);
  EXPECT_EQ(g.ActingFrame(1), 102);
  EXPECT_EQ(g.ActingFrame(2), 130);
}

TEST(Gestures, ShiftingMovesAWholeGestureAndNeverBeforeFrameZero) {
  std::vector<SolveAction> actions{{ActionKind::Launch, 60, 1, 0.0f, ""},
                                   {ActionKind::Tap, 102, 1, 0.0f, ""}};
  Gestures g(ActionInput::Events(actions, 5.0f));
  std::vector<InputEvent> moved = g.Shifted({-100, 5});
  ASSERT_EQ(moved.size(), 4u);
  // The launch held from 15 to 60 cannot start before 0: it moves by 15 only.
  EXPECT_EQ(moved[0].frame, 0);
  EXPECT_EQ(moved[1].frame, 45);
  EXPECT_EQ(moved[2].frame, 107);
  EXPECT_EQ(moved[3].frame, 109);
}

// A launch to x = 1 on the 5-unit-high view of a 1920-pixel screen: 192 pixels a unit right of the middle.
TEST(ActionInput, ALaunchDragsToItsPositionInScreenPixels) {
  std::vector<InputEvent> e = ActionInput::Events({{ActionKind::Launch, 60, 1, 1.0f, ""}}, 5.0f);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].kind, InputEventKind::Down);
  EXPECT_FLOAT_EQ(e[0].position.x, 540.0f + 192.0f);
  EXPECT_EQ(e[1].kind, InputEventKind::Up);
  EXPECT_EQ(e[1].frame - e[0].frame, ActionInput::kLaunchHold);
}

TEST(MarginProof, NoiseIsRoundedNormalWithTheAskedSpread) {
  double sum = 0.0, squares = 0.0;
  int n = 0;
  for (int run = 0; run < 2000; ++run)
    for (int s : MarginProof::NoiseShifts(5, 2.0, 7, run)) {
      sum += s;
      squares += static_cast<double>(s) * s;
      ++n;
    }
  double mean = sum / n;
  double sd = std::sqrt(squares / n - mean * mean);
  EXPECT_NEAR(mean, 0.0, 0.1);
  EXPECT_NEAR(sd, std::sqrt(4.0 + 1.0 / 12.0), 0.1);  // rounding to whole frames adds 1/12 to the variance
  EXPECT_EQ(MarginProof::NoiseShifts(5, 2.0, 7, 3), MarginProof::NoiseShifts(5, 2.0, 7, 3));
}
}  // namespace
