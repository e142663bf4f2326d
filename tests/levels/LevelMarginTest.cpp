// The timing proof of the shipped solutions, on a sample of ten levels spread
// over both campaigns, and one tutorial that must need its own mechanic. The
// whole proof of every level is a tool run (tools/solve); this keeps its
// figures honest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "levelrun/LevelRun.h"
#include "platform/input/InputEventFormat.h"
#include "solve/Gestures.h"
#include "solve/LevelDescriptionFile.h"
#include "solve/LevelSolver.h"
#include "solve/MarginProof.h"

namespace {
const std::filesystem::path kLevels = std::filesystem::path(TAPWAY_SOURCE_DIR) / "levels";
constexpr int kSample = 10;
constexpr int kNoiseRunsChecked = 20;  // the first of the tool's 200, with the same draws
constexpr uint32_t kNoiseSeed = 1;     // as the tool's

std::vector<std::filesystem::path> Descriptions() {
  std::vector<std::filesystem::path> all;
  for (const char* mode : {"sp", "coop"}) {
    if (!std::filesystem::is_directory(kLevels / mode)) continue;
    for (const auto& e : std::filesystem::directory_iterator(kLevels / mode))
      if (e.path().extension() == ".json") all.push_back(e.path());
  }
  std::sort(all.begin(), all.end());
  return all;
}

// Evenly spread over the sorted list, so both campaigns and early and late levels come up.
std::vector<std::filesystem::path> Sample() {
  std::vector<std::filesystem::path> all = Descriptions(), out;
  for (int i = 0; i < kSample && !all.empty(); ++i)
    out.push_back(all[all.size() * static_cast<size_t>(i) / kSample]);
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

nlohmann::json Measured(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in).value("measured", nlohmann::json::object());
}

class LevelProofTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Descriptions().empty()) GTEST_SKIP() << "no level descriptions under " << kLevels;
    std::string error;
    ASSERT_TRUE(LevelRun::Open(TAPWAY_CONTENT_DIR, {}, error)) << error;
  }
  void TearDown() override { LevelRun::Close(); }
};

class LevelMarginTest : public LevelProofTest, public ::testing::WithParamInterface<int> {};

// One test per sampled level, so they run side by side.
TEST_P(LevelMarginTest, SampledSolutionKeepsItsMarginAndItsNoiseFigure) {
  std::vector<std::filesystem::path> sample = Sample();
  if (static_cast<size_t>(GetParam()) >= sample.size()) GTEST_SKIP() << "fewer levels than the sample";
  {
    const std::filesystem::path& file = sample[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(file.string());
    std::string error;
    auto d = LevelDescriptionFile::Read(file, error);
    ASSERT_TRUE(d) << error;
    std::vector<InputEvent> solution = InputEventFormat::ReadFile(d->InputPath());
    Gestures g(solution);
    nlohmann::json m = Measured(file);
    int margin = d->RequiredMargin();
    // A level the solver has not proven yet carries no figures: the generator's own seed solution is only
    // known to win (the replay test checks that); there is nothing here to hold it to.
    if (!m["narrowestWindow"].is_number() || !m["noiseSuccess"].is_number())
      GTEST_SKIP() << file << " has no solver figures yet (tools/solve --level " << file << ")";
    ASSERT_TRUE(m["actions"].is_number());
    EXPECT_EQ(m["actions"].get<int>(), g.Count());
    EXPECT_GE(m["narrowestWindow"].get<int>(), 2 * margin + 1);
    EXPECT_GE(m["noiseSuccess"].get<double>(), 0.9);
    // Each action alone, moved to either end of its margin, still wins.
    for (int i = 0; i < g.Count(); ++i)
      for (int s : {-margin, margin}) {
        std::vector<int> shift(static_cast<size_t>(g.Count()), 0);
        shift[static_cast<size_t>(i)] = s;
        EXPECT_TRUE(LevelRun::Play(d->SceneName(), g.Shifted(shift)).Won())
            << "action " << i + 1 << " moved " << s;
      }
    // The stored figure counts these runs too: it cannot have more wins than they leave room for.
    int lost = 0;
    for (int run = 0; run < kNoiseRunsChecked; ++run)
      if (!LevelRun::Play(d->SceneName(),
                          g.Shifted(MarginProof::NoiseShifts(g.Count(), 2.0, kNoiseSeed, run)))
               .Won())
        ++lost;
    double mostWins = 1.0 - lost / 200.0;
    EXPECT_LE(m["noiseSuccess"].get<double>(), mostWins + 1e-9)
        << lost << " of the first " << kNoiseRunsChecked << " lost";
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, LevelMarginTest, ::testing::Range(0, kSample));

// Every shipped level carries the figures of a passed proof, for the solution beside it: a level
// written by the generator and shipped without the solver's proof has none, or the proof's failure.
TEST(ShippedLevels, CarryTheFiguresOfAPassedProof) {
  std::string faults;
  for (const std::filesystem::path& file : Descriptions()) {
    std::string error;
    auto d = LevelDescriptionFile::Read(file, error);
    if (!d) {
      faults += error + "\n";
      continue;
    }
    nlohmann::json m = Measured(file);
    int actions = Gestures(InputEventFormat::ReadFile(d->InputPath())).Count();
    int needs = 2 * d->RequiredMargin() + 1;
    if (!m["actions"].is_number() || !m["narrowestWindow"].is_number() || !m["noiseSuccess"].is_number())
      faults += file.filename().string() + ": no solver figures\n";
    else if (m["actions"].get<int>() != actions || m["narrowestWindow"].get<int>() < needs ||
             m["noiseSuccess"].get<double>() < 0.9)
      faults += file.filename().string() + ": " + m.dump() + " for " + std::to_string(actions) +
                " actions, needs a window of " + std::to_string(needs) + "\n";
  }
  EXPECT_EQ(faults, "");
}

// Level 2 teaches taps on signs: taken away, the level cannot be beaten.

TEST_F(LevelProofTest, TheTapTutorialNeedsTaps) {
  std::string error;
  auto d = LevelDescriptionFile::Read(kLevels / "sp" / "002.json", error);
  ASSERT_TRUE(d) << error;
  ASSERT_EQ(d->TaughtFamily(), ActionFamily::SignTap);
  SolverSettings s;
  s.startRange = d->StartRanges();
  s.without = {ActionFamily::SignTap};
  s.maxSolutions = 1;
  s.maxPlays = 400;
  SolverResult r = LevelSolver(d->SceneName(), s).Solve();
  EXPECT_FALSE(r.solved) << "beaten without a tap";
  // With taps it is beaten, so the ablation is about taps and not a broken level.
  s.without.clear();
  EXPECT_TRUE(LevelSolver(d->SceneName(), s).Solve().solved);
}
}  // namespace
