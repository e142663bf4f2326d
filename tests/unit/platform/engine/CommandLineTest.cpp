/*
 * Feeds argument lists to the command line parser and checks the result, which holds either the
 * options or an error text. One test covers a full valid call, the other a table of bad calls with
 * the message each must give.
 */
#include "platform/engine/CommandLine.h"

#include <gtest/gtest.h>

namespace {
TEST(CommandLine, ReadsEveryOption) {
  // The list begins with the first option; there is no program name in front.
  ParseResult r = ParseCommandLine({"--headless", "--scene", "Level001", "--frames", "600", "--fixed-step", "--input",
                                    "a.input", "--record", "b.input", "--screenshot", "s.png", "--at", "10", "--size",
                                    "1080x2340", "--data-dir", "d", "--content", "c", "--report", "r.json",
                                    "--scene-dir", "tests/scenes"});
  // The options are dereferenced next, so the test has to stop here if parsing failed.
  ASSERT_TRUE(r.options) << r.error;
  const LaunchOptions& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fixedStep);
  EXPECT_EQ(o.scene, "Level001");
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.screenshotFrame, 10);
  EXPECT_EQ(o.width, 1080);
  EXPECT_EQ(o.height, 2340);
  EXPECT_EQ(o.reportFile, "r.json");
  EXPECT_EQ(o.sceneDirs, std::vector<std::string>{"tests/scenes"});
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Some rows look valid at first: "10x20" has the right shape but is still refused, an option
  // name does not count as a scene name, and with 10 frames a screenshot at 10 is already too
  // late.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a number"},
      {{"--frames", "ten"}, "--frames needs a number"},
      {{"--size", "1080"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "10x20"}, "--size needs WIDTHxHEIGHT"},
      {{"--scene", "--headless"}, "--scene needs a scene name"},
      {{"--at", "5"}, "--at needs --screenshot"},
      {{"--frames", "10", "--screenshot", "s.png", "--at", "10"}, "past the last frame"},
      {{"--headless"}, "--headless needs --frames"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  for (const Case& c : cases) {
    ParseResult r = ParseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.error;
    // The expected text may be just a part of the message, as in "past the last frame".
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}
}  // namespace
