// The level descriptions: a broken one is refused with the file and the field
// named; the scene made from one is the same every time and is what the build ships.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LevelDescription.h"
#include "SceneBuilder.h"

namespace {
namespace fs = std::filesystem;

const fs::path kTemplates = TAPWAY_TEMPLATES_DIR;

// A one-sign level that is fine; each case below breaks one thing in it.
const char* const kGoodLevel = R"({
  "number": 7, "mode": "sp", "chapter": 1, "screens": 1, "start": [0, 0], "walls": false,
  "teaches": [], "requires": ["tap_sign"],
  "elements": [{"id": "E01", "template": "sign_tap", "at": [1.0, -1.0], "fields": {"direction": "Up"}}]
})";

class DescriptionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tapway_desc_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "sp");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Write(const std::string& text, const std::string& stem = "007") {
    fs::path f = dir_ / "sp" / (stem + ".json");
    std::ofstream(f) << text;
    return f;
  }
  fs::path dir_;
};

struct BrokenCase {
  const char* what;
  const char* from;  // replaced in the good level ...
  const char* to;    // ... by this
  const char* field;  // the field the error must name
};

class BrokenDescription : public DescriptionFile, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDescription, IsRefusedNamingFileAndField) {
  const BrokenCase& c = GetParam();
  std::string text = kGoodLevel;
  size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, std::string(c.from).size(), c.to);
  fs::path file = Write(text);
  try {
    ReadDescription(file, kTemplates);
    FAIL() << c.what << " was accepted";
  } catch (const DescriptionError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.field), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDescription,
    ::testing::Values(BrokenCase{"a missing field", "\"screens\": 1, ", "", "screens"},
                      BrokenCase{"an unknown template", "sign_tap", "sign_teleporting_tap", "elements[0].template"},
                      // 2.3 is the playfield's edge; a sign 0.9 wide at x = 2.0 reaches 2.45
                      BrokenCase{"an element outside the playfield", "[1.0, -1.0]", "[2.0, -1.0]", "elements[0].at"},
                      BrokenCase{"a start outside the playfield", "\"start\": [0, 0]", "\"start\": [-2.5, 0]", "start"},
                      BrokenCase{"a level number above the campaign", "\"number\": 7", "\"number\": 511", "number"},
                      BrokenCase{"an unknown mode", "\"sp\"", "\"solo\"", "mode"},
                      BrokenCase{"an element id used twice", "\"fields\": {\"direction\": \"Up\"}}]",
                                 "\"fields\": {\"direction\": \"Up\"}}, {\"id\": \"E01\", \"template\": \"orb\", "
                                 "\"at\": [0, 0]}]",
                                 "elements[1].id"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DescriptionFile, GoodLevelIsAccepted) {
  LevelDescription d = ReadDescription(Write(kGoodLevel), kTemplates);
  EXPECT_EQ(d.SceneName(), "Level007");
  ASSERT_EQ(d.elements.size(), 1u);
}

// A scenery event waits beside the screen (x -2.8) and slides in by itself.
TEST_F(DescriptionFile, SceneryMayWaitOutsideThePlayfield) {
  std::string text = kGoodLevel;
  text.replace(text.find("}}]"), 3, "}}, {\"id\": \"Event2\", \"template\": \"event_left\", \"at\": [-2.8, 0]}]");
  LevelDescription d = ReadDescription(Write(text), kTemplates);
  ASSERT_EQ(d.elements.size(), 2u);
  EXPECT_EQ(d.elements[1].x, -2.8);
}

TEST_F(DescriptionFile, NumberMustMatchTheFileName) {
  EXPECT_THROW(ReadDescription(Write(kGoodLevel, "008"), kTemplates), DescriptionError);
}

// The tool ends with exit 2 and one line on stderr.
TEST_F(DescriptionFile, LevelgenExitsWithTwoOnABrokenDescription) {
  std::string text = kGoodLevel;
  text.replace(text.find("sign_tap"), 8, "no_such_template");
  fs::path file = Write(text);
  std::string command = std::string(TAPWAY_LEVELGEN) + " --templates " + kTemplates.string() + " --check " +
                        file.string() + " 2>" + (dir_ / "err.txt").string();
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(dir_ / "err.txt");
  std::string line, extra;
  std::getline(err, line);
  EXPECT_NE(line.find("elements[0].template"), std::string::npos) << line;
  EXPECT_FALSE(std::getline(err, extra)) << "more than one line";
}

std::string ReadAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two runs of the tool over every description give the same bytes, and the
// build's scenes are exactly those.
TEST_F(DescriptionFile, GeneratedScenesAreTheSameEveryTimeAndShipped) {
  for (const char* out : {"a", "b"}) {
    std::string command = std::string(TAPWAY_LEVELGEN) + " --templates " + kTemplates.string() + " --out " +
                          (dir_ / out).string() + " " + TAPWAY_LEVELS_DIR;
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  int compared = 0;
  for (const auto& e : fs::directory_iterator(dir_ / "a")) {
    std::string name = e.path().filename().string();
    std::string first = ReadAll(e.path());
    EXPECT_EQ(first, ReadAll(dir_ / "b" / name)) << name;
    EXPECT_EQ(first, ReadAll(fs::path(TAPWAY_CONTENT_DIR) / "scenes" / name)) << name << " in the build differs";
    ++compared;
  }
  EXPECT_GE(compared, 1);
}
}  // namespace
