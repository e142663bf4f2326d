// How a level looks: elements inside the playfield, clear of the interface while
// the player looks the level over, and not drawn over each other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "InterfaceAreas.h"
#include "LevelComposition.h"
#include "LevelDescription.h"

namespace {
namespace fs = std::filesystem;

// Checks the look of levels by running descriptions through LevelComposition::Check and comparing
// the faults it returns. The parameterised suites start from one clean level made in memory, let a
// case change it, and expect either exactly one fault, on a given element and field, or none. The
// InterfaceTemplate tests instead write a small interface file to a temporary directory, because
// they test how button areas are read and placed. The last two tests go end to end, over the
// shipped level files and through the command line tool.
const fs::path kLookTemplates = TAPWAY_TEMPLATES_DIR;

// Fields default to an empty object, not to JSON null. Scale keeps its default, so a case that
// needs a larger element sets it afterwards.
LevelElement LookElement(const std::string& id, const std::string& templ, double x, double y,
                         nlohmann::ordered_json fields = nlohmann::ordered_json::object()) {
  LevelElement e;
  e.id = id;
  e.templ = templ;
  e.x = x;
  e.y = y;
  e.fields = std::move(fields);
  return e;
}

// Level 7: one screen, the character launched from the middle, one sign well inside.
LevelDescription OneScreenLevel() {
  LevelDescription d;
  d.number = 7;
  d.mode = "sp";
  d.chapter = 1;
  // The sign covers x 0.55..1.45 and y -1.45..-0.55. It stays elements[0] in the cases, and what a
  // case appends becomes elements[1], which the expected field names rely on.
  d.elements.push_back(LookElement("E01", "sign_tap", 1.0, -1.0));
  return d;
}

// No faults give an empty string, so comparing the result with "" both tests for none and prints
// the faults when there are some.
std::string Report(const std::vector<CompositionFault>& faults) {
  std::string all;
  for (const CompositionFault& f : faults) all += f.Line() + "\n";
  return all;
}

const LevelComposition& Composition() {
  // Built on the first call and shared by the tests of this process. A constructor that throws
  // then fails a test instead of ending the program during static initialisation.
  static const LevelComposition composition(kLookTemplates);
  return composition;
}

struct FaultCase {
  const char* what;
  // A plain function pointer, so the lambdas in the tables cannot capture anything.
  void (*change)(LevelDescription&);
  const char* element;  // the element the fault must name ...
  const char* field;    // ... its field ...
  const char* phrase;   // ... and what is wrong
};

class FaultyLevel : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultyLevel, IsReportedNamingFileElementAndField) {
  const FaultCase& c = GetParam();
  LevelDescription level = OneScreenLevel();
  c.change(level);
  std::vector<CompositionFault> faults = Composition().Check(level, "levels/sp/007.json");
  // Must be an ASSERT, since faults[0] is read next. Exactly one also shows that the change did
  // not break a second rule by accident.
  ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << Report(faults);
  EXPECT_EQ(faults[0].element, c.element);
  EXPECT_EQ(faults[0].field, c.field);
  std::string line = faults[0].Line();
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(line.rfind("levels/sp/007.json: ", 0), 0u) << line;
  EXPECT_NE(line.find(c.phrase), std::string::npos) << line;
}

// The frame pieces are 1.07 high around y = -5 and y = 5, so the playfield's
// height is -4.465 to 4.465; a sign is 0.9 square, an orb 0.5, spikes 0.7.
// The pause button is 160 reference pixels square, 105 from the top right
// corner: on 1080 x 1920 (5.625 units across) that is x 1.85..2.68, y 4.04..4.87;
// the slow motion button is 285 from the left: x -1.74..-0.91.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaultyLevel,
    ::testing::Values(
        FaultCase{"a sign reaching into the bottom side", [](LevelDescription& d) { d.elements[0].y = -4.2; },
                  "E01", "elements[0].at", "bottom side"},
        FaultCase{"a sign reaching into the top side", [](LevelDescription& d) { d.elements[0].y = 4.2; },
                  "E01", "elements[0].at", "top side"},
        FaultCase{"a sign whose upward track ends in the top side",
                  [](LevelDescription& d) {
                    // At rest the sign reaches only y 1.95, so the fault has to come from its
                    // track: an end 3 units higher puts its top edge at 1.5 + 3 + 0.45 = 4.95,
                    // beyond 4.465.
                    d.elements[0] = LookElement("E01", "sign_swipe_move", 0, 1.5,
                                                {{"moveDirection", "Vertical"}, {"pos1", 3}, {"pos2", 0}});
                  },
                  "E01", "elements[0].at", "top side"},
        FaultCase{"an orb under the pause button",
                  [](LevelDescription& d) { d.elements.push_back(LookElement("O01", "orb", 2.0, 3.9)); },
                  "O01", "elements[1].at", "pause button"},
        FaultCase{"an orb under the slow motion button",
                  [](LevelDescription& d) { d.elements.push_back(LookElement("O01", "orb", -1.3, 3.9)); },
                  "O01", "elements[1].at", "slow motion button"},
        // The tutorial panel of level 2 covers y -2.5..-0.94 across the screen.
        FaultCase{"the taught sign under the tutorial text",
                  [](LevelDescription& d) {
                    d.number = 2;
                    // The sign now covers y -2.15..-1.25, wholly inside the panel.
                    d.elements[0].y = -1.7;
                  },
                  "E01", "elements[0].at", "tutorial text"},
        FaultCase{
            "two signs drawn over each other",
            [](LevelDescription& d) { d.elements.push_back(LookElement("E02", "sign_tap", 1.5, -0.7)); },
            "E02", "elements[1].at", "drawn over E01"},
        // The character rests at (0, -4.1), 0.6 across.
        FaultCase{
            "spikes over the character at rest",
            [](LevelDescription& d) { d.elements.push_back(LookElement("H01", "obstacle_spikes", 0, -3.6)); },
            "H01", "elements[1].at", "drawn over Player"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct CleanCase {
  const char* what;
  void (*change)(LevelDescription&);
};

class ComposedLevel : public ::testing::TestWithParam<CleanCase> {};

TEST_P(ComposedLevel, HasNoFault) {
  LevelDescription level = OneScreenLevel();
  GetParam().change(level);
  // Comparing text instead of a count makes a failure show which faults were found.
  EXPECT_EQ(Report(Composition().Check(level, "levels/sp/007.json")), "") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposedLevel,
    ::testing::Values(CleanCase{"the level as it is", [](LevelDescription&) {}},
                      CleanCase{"signs side by side, their margins touching",
                                [](LevelDescription& d) {
                                  // E02 covers x -0.32..0.58 and E01 begins at 0.55, so they share
                                  // a strip 0.03 wide. That must pass, while the overlap of 0.4 by
                                  // 0.6 in the faulty pair must not.
                                  d.elements.push_back(LookElement("E02", "sign_tap", 1.0 - 0.87, -1.0));
                                }},
                      CleanCase{"a sign in water",
                                [](LevelDescription& d) {
                                  // Water is meant to have other elements inside it, so sharing
                                  // its area must not count as being drawn over.
                                  LevelElement water = LookElement("W01", "water", 0.5, -1.0);
                                  water.scaleX = 3;
                                  water.scaleY = 2;
                                  d.elements.push_back(water);
                                }},
                      CleanCase{"the slow motion corner of a co-op level, which offers no power-ups",
                                [](LevelDescription& d) {
                                  d.mode = "coop";
                                  // Equal ends make the second start a single value instead of a
                                  // range.
                                  d.start2Min = d.start2Max = 1.0;
                                  // The same orb as in the slow motion fault case, so only the
                                  // mode decides that it is clean here.
                                  d.elements.push_back(LookElement("O01", "orb", -1.3, 3.9));
                                }},
                      CleanCase{"a sign where level 2's tutorial text would be, in a level without one",
                                [](LevelDescription& d) { d.elements[0].y = -1.7; }},
                      CleanCase{"a cloud waiting beside the screen until it slides in",
                                [](LevelDescription& d) {
                                  // x -2.8 is beyond the playfield's edge at 2.3, which scenery is
                                  // allowed to be.
                                  d.elements.push_back(LookElement("Event2", "event_left", -2.8, 0.0));
                                }}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A level interface with only what the areas are read from.
class InterfaceTemplate : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = fs::temp_directory_path() / ("tapway_ui_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Replaces the file on each call, so one test can read the interface with several match values.
  InterfaceAreas Read(double match) {
    // The library turns a brace list of pairs that begin with a string into an object; the extra
    // braces around the UIRect make "components" an array. The rect is centred on its position, so
    // it spans 105 - 80 = 25 to 105 + 80 = 185 from the corner.
    nlohmann::ordered_json button = {{"name", "PauseButton"},
                                     {"components",
                                      {{{"type", "UIRect"},
                                        {"anchorMin", {1, 1}},
                                        {"anchorMax", {1, 1}},
                                        {"anchoredPosition", {-105, -105}},
                                        {"sizeDelta", {160, 160}}}}}};
    // All four widget paths lead to the one button, so each of them resolves.
    nlohmann::ordered_json ui = {{"name", "GameInterface"},
                                 {"components",
                                  {{{"type", "Canvas"}, {"matchWidthOrHeight", match}},
                                   {{"type", "GameInterface"},
                                    {"menuButton", "GameInterface/PauseButton"},
                                    {"slowmoButton", "GameInterface/PauseButton"},
                                    {"shieldButton", "GameInterface/PauseButton"},
                                    {"tutorial", "GameInterface/PauseButton"}}}},
                                 {"children", {button}}};
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Read opens it.
    std::ofstream(dir_ / "level_interface.json") << ui.dump();
    return InterfaceAreas::Read(dir_);
  }
  fs::path dir_;
};

TEST_F(InterfaceTemplate, ButtonCoversItsCornerOfTheView) {
  struct Row {
    PhoneScreen screen;
    // First row: half the view is 2.8125 wide and 5 high, so left is 2.8125 - 185 / 192 = 1.849
    // and top is 5 - 25 / 192 = 4.870. A camera at y 3 adds 3 to bottom and top only.
    double match, cameraY, left, bottom, right, top;
  };
  // 1080 x 1920: 5.625 units across, 192 pixels a unit; the button spans 25..185
  // pixels from the right and top edges. 1080 x 2340 is a tall screen: 11 units high,
  // 2340 / 11 pixels a unit. Following the height there, one reference pixel is
  // 2340 / 1920 screen pixels and the view 886.2 reference pixels wide.
  for (const Row& r : {Row{{1080, 1920}, 0, 0, 1.849, 4.036, 2.682, 4.870},
                       Row{{1080, 1920}, 0, 3, 1.849, 7.036, 2.682, 7.870},
                       Row{{1080, 2340}, 0, 0, 1.669, 4.630, 2.421, 5.383},
                       Row{{1080, 2340}, 1, 0, 1.479, 4.440, 2.395, 5.357}}) {
    InterfaceAreas areas = Read(r.match);
    WorldBox b = areas.Covers(areas.Find("pause button"), r.screen, r.cameraY);
    SCOPED_TRACE(r.screen.Name() + " match " + std::to_string(r.match));
    // The tolerance allows for expected values rounded to three decimals.
    EXPECT_NEAR(b.left, r.left, 0.002);
    EXPECT_NEAR(b.bottom, r.bottom, 0.002);
    EXPECT_NEAR(b.right, r.right, 0.002);
    EXPECT_NEAR(b.top, r.top, 0.002);
  }
}

TEST_F(InterfaceTemplate, MissingWidgetIsNamed) {
  // There are no children, so "x" cannot be found either; the message still has to name the menu
  // button's path.
  std::ofstream(dir_ / "level_interface.json")
      << R"({"name": "GameInterface", "components": [{"type": "GameInterface", "menuButton": "GameInterface/Gone",)"
         R"( "slowmoButton": "x", "shieldButton": "x", "tutorial": "x"}]})";
  try {
    InterfaceAreas::Read(dir_);
    // FAIL records the failure and returns without throwing, so the handler below does not swallow
    // it.
    FAIL() << "a missing widget was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("GameInterface/Gone"), std::string::npos) << e.what();
  }
}

// Every level the game ships looks composed: no element under the buttons,
// outside the playfield or drawn over another.
TEST(ShippedLevels, HaveNoCompositionFault) {
  // Faults are gathered over all levels, so one failing run lists them together.
  std::string faults;
  int levels = 0;
  for (const char* mode : {"sp", "coop"})
    for (const auto& f : fs::directory_iterator(fs::path(TAPWAY_LEVELS_DIR) / mode))
      if (f.path().extension() == ".json") {
        ++levels;
        faults += Report(Composition().Check(ReadDescription(f.path(), kLookTemplates), f.path().string()));
      }
  // 510 single player and 40 co-op levels. Without this count, empty directories would pass.
  EXPECT_EQ(levels, 550);
  EXPECT_EQ(faults, "");
}

// The tool prints one line per fault and ends with exit 1.
TEST(LevelCompositionTool, ReportsAFaultAndExitsWithOne) {
  fs::path dir = fs::temp_directory_path() / ("tapway_looks_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sp");
  // The orb covers x 1.75..2.25 and y 3.65..4.15, so it meets the pause button, which begins at
  // 1.85 and 4.04, yet stays below the top side at 4.465.
  std::ofstream(dir / "sp" / "007.json") << R"({
    "number": 7, "mode": "sp", "chapter": 1, "screens": 1, "start": [0, 0], "walls": false,
    "teaches": [], "requires": [], "elements": [{"id": "O01", "template": "orb", "at": [2.0, 3.9]}]})";
  std::string command = std::string(TAPWAY_LEVELGEN) + " --templates " + kLookTemplates.string() +
                        " --composition " + dir.string() + " >" + (dir / "out.txt").string();
  // The result is a wait status, not the exit code, hence the WIFEXITED and WEXITSTATUS below.
  int status = std::system(command.c_str());
  std::ifstream out(dir / "out.txt");
  std::string line;
  std::getline(out, line);
  // Removed before the assertions, because a failed ASSERT returns at once and no fixture cleans
  // up here.
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Searched for anywhere in the line, as the file name may follow the temporary directory's path.
  EXPECT_NE(line.find("007.json: elements[0].at (O01): orb lies under the pause button"), std::string::npos)
      << line;
}
}  // namespace
