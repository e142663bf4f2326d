// Every fixture level with a recorded input plays through the real game code;
// those built to be finished reach their finish side and ask for the next level.
#include <filesystem>

#include "SceneTestSupport.h"

namespace {
class FixtureReplay : public SceneTest, public ::testing::WithParamInterface<const char*> {};

// Finished levels ask for the next scene; a fixture has none, so the game falls back to the main menu.
TEST_P(FixtureReplay, PlaysToItsFinish) {
  std::string name = GetParam();
  Bootstrap(name);
  Load(name);
  PlayInput(name + ".input");
  RunFrames(900);
  EXPECT_EQ(SceneManager::Instance().ActiveName(), "MainMenu") << name << " did not reach its finish";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureReplay,
                         ::testing::Values("PlayerLaunchLevel", "PlayerTallLevel", "PlayerCoopLevel",
                                           "ContactWaterLevel", "SignTapLevel", "SignStickyLevel",
                                           "SignStickyMoreLevel", "SignMovingLevel", "SignAutomaticLevel",
                                           "SignDestructibleLevel", "SignPlaceholderLevel", "SignSnapLevel",
                                           "SignTallLevel", "SignWallsLevel", "SignRotatingLevel",
                                           "SignSwipeLevel", "SignCoopLevel"));

// The others hold their character somewhere on purpose (the travel limit, a barrier, a top); their
// inputs must still read and play without a fault.
TEST_F(SceneTest, EveryFixtureInputReadsAndPlays) {
  for (const auto& e : std::filesystem::directory_iterator(TAPWAY_TEST_SCENES)) {
    std::string name = e.path().stem().string();
    // Fixture levels carry the input that plays them under their own name; other inputs drive tests.
    if (e.path().extension() != ".input" || !name.ends_with("Level")) continue;
    SCOPED_TRACE(name);
    ASSERT_TRUE(SceneLoader::FindSceneFile(name)) << "an input without its scene";
    Bootstrap(name);
    Load(name);
    EXPECT_NO_THROW(PlayInput(name + ".input"));
    RunFrames(120);
  }
}
}  // namespace
