/*
 * Checks the lists of 100 distinct level numbers that EndlessList draws. NewRun is tested for four
 * opening entries from 1 to 20 and for the band that levelSP selects for the others, Refill for
 * the same bands without such an opening. Tests that look for the highest draw seed the shared
 * generator first, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/core/Random.h"
#include "state/EndlessList.h"

namespace {
struct Band {
  int levelSP;
  // At levelSP 301 this limit becomes the expected maximum; the lower bands stop at 250 or 298
  // although 400 is passed.
  int topBandMax;
  int expectedMax;
};

// Distinctness is checked over the whole list but the range only from the given index on, so a
// caller can leave out the easy opening.
void ExpectDistinctWithin(const std::vector<int>& list, size_t from, int max) {
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 100u) << "entries repeat";
  for (size_t i = from; i < list.size(); ++i) {
    EXPECT_GE(list[i], 1) << "entry " << i;
    EXPECT_LE(list[i], max) << "entry " << i;
  }
}

class EndlessListBands : public ::testing::TestWithParam<Band> {};

TEST_P(EndlessListBands, NewRunOpensEasyThenDrawsFromTheBand) {
  const Band b = GetParam();
  Random::Seed(7);
  int highest = 0;
  // One list holds 100 numbers of up to 400 and may well miss the band's top, so the maximum is
  // gathered over twenty lists.
  for (int run = 0; run < 20; ++run) {
    std::vector<int> list = EndlessList::NewRun(b.levelSP, b.topBandMax);
    ExpectDistinctWithin(list, 4, b.expectedMax);
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(list[i], 1) << "opening entry " << i;
      EXPECT_LE(list[i], 20) << "opening entry " << i;
    }
    highest = std::max(highest, *std::max_element(list.begin() + 4, list.end()));
  }
  // The band's top is reached, not only respected: 250 stays in 1..250, 251 already draws up to 298.
  EXPECT_EQ(highest, b.expectedMax);
}

// 300 and 301 straddle the top band; a restart from the end panel stops at 390.
INSTANTIATE_TEST_SUITE_P(Progress, EndlessListBands,
                         ::testing::Values(Band{1, 400, 250}, Band{250, 400, 250}, Band{251, 400, 298},
                                           Band{300, 400, 298}, Band{301, 400, 400}, Band{301, 390, 390}));

TEST(EndlessList, BandTopsReachTheirLimitOverManyRuns) {
  Random::Seed(11);
  int highest = 0;
  for (int run = 0; run < 50; ++run)
    for (int v : EndlessList::NewRun(301, 390)) highest = std::max(highest, v);
  EXPECT_EQ(highest, 390);
}

// The refill's bands have the same borders as a new run's.
TEST(EndlessList, RefillReachesTheTopOfEachBand) {
  const struct { int levelSP, top; } cases[] = {{250, 250}, {251, 298}, {300, 298}, {301, 400}};
  for (const auto& c : cases) {
    Random::Seed(5);
    int highest = 0;
    for (int run = 0; run < 20; ++run) {
      std::vector<int> list = EndlessList::NewRun(1, 400);
      // The list comes from the lowest band, so a maximum of 298 or 400 can only come from numbers
      // that Refill drew.
      EndlessList::Refill(list, c.levelSP);
      ExpectDistinctWithin(list, 0, c.top);
      highest = std::max(highest, *std::max_element(list.begin(), list.end()));
    }
    EXPECT_EQ(highest, c.top) << "levelSP " << c.levelSP;
  }
}

TEST(EndlessList, RefillHasNoEasyOpeningAndStaysInTheBand) {
  Random::Seed(3);
  std::vector<int> list = EndlessList::NewRun(260, 400);
  // Refill changes the list in place, so the comparison below needs a copy.
  std::vector<int> old = list;
  EndlessList::Refill(list, 260);
  ExpectDistinctWithin(list, 0, 298);
  EXPECT_NE(list, old);
  // The first new entry may not repeat any old entry that was still waiting.
  EXPECT_EQ(std::count(old.begin(), old.end(), list[0]), 0);
}

TEST(EndlessList, RefillMendsAShortList) {
  // Two entries instead of 100: Refill has to bring the list to full length, not just replace what
  // is there.
  std::vector<int> list{5, 6};
  EndlessList::Refill(list, 400);
  ExpectDistinctWithin(list, 0, 400);
}
}  // namespace
