// The report is written object by object; its text must be what the JSON library
// writes for the whole report at once, key order and indentation included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../core/CoreTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/PlatformComponents.h"
#include "platform/engine/Report.h"

namespace {
using nlohmann::json;

struct ReportCase {
  const char* label;
  int objects;                        // roots, each with a child and a grandchild
  std::vector<std::string> sections;  // names of extra sections
};

// GoogleTest finds this by argument-dependent lookup and shows a case by its label instead of its
// raw bytes.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.label; }

// Sections and the log outlive a single test, so both are emptied before and after each one. The
// plain TEST_F below shares this fixture but has no parameter, so GetParam must stay out of SetUp
// and TearDown.
class ReportTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  void SetUp() override {
    ResetCore();
    // BuildRoots adds its components by name, which relies on this registration.
    RegisterPlatformComponents();
    Log::SetEcho(false);
    Log::Clear();
    Report::ClearSections();
  }
  void TearDown() override {
    Report::ClearSections();
    Log::Clear();
    ResetCore();
  }
};

// A count of 3 gives 9 objects, with the child of root 1 inactive. The quotes, line break and
// non-ASCII letters make the writer escape some text and pass other text through.
void BuildRoots(Scene& scene, int count) {
  for (int i = 0; i < count; ++i) {
    Object& root = scene.CreateObject("Root \"" + std::to_string(i) + "\"\n");
    root.tag = "Grüße";
    root.transform.SetLocalPosition({1.5f * i, -2.0f, 0.25f});
    root.AddComponentByName("SpriteRenderer");
    Object& child = scene.CreateObject("Child", &root);
    child.SetActive(i % 2 == 0);
    child.AddComponentByName("Camera");
    child.AddComponentByName("BoxCollider");
    scene.CreateObject("Leaf", &child);
  }
}

TEST_P(ReportTest, StreamedTextIsTheLibrarysTextOfTheWholeReport) {
  const ReportCase& c = GetParam();
  int roots = c.objects;
  SceneManager::Instance().SetBuilder([roots](const std::string&, Scene& scene) {
    BuildRoots(scene, roots);
    return true;
  });
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Reported"));
  for (const std::string& name : c.sections)
    Report::AddSection(name, [name] { return json{{"from", name}, {"list", json::array({1, "two", 3.5})}}; });
  Log::Info("a line with \"quotes\"\tand a tab");
  Log::Warning("é and ✓");

  // Nothing changes between the two calls and both get 42, so a difference can only come from how
  // the text is put together. dump(1) indents by one space a level.
  std::ostringstream streamed;
  Report::WriteTo(streamed, 42);
  EXPECT_EQ(streamed.str(), Report::Build(42).dump(1));
}

// A content name or a logged line with bytes that are not UTF-8 must not stop the report.
TEST_F(ReportTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  SceneManager::Instance().SetBuilder([](const std::string&, Scene& scene) {
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte letter whose second byte is missing.
    scene.CreateObject("Sign\xff").tag = "\xc3";
    return true;
  });
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Reported"));
  // These are the first two of the three bytes of ✓.
  Log::Warning("half a letter: \xe2\x9c");
  std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "tapway_report_utf8.json";

  ASSERT_TRUE(Report::Write(file, 1));
  std::ifstream in(file);
  // Parsing throws on malformed JSON or broken UTF-8, so reaching the next line already shows that
  // the file is well formed.
  json written = json::parse(in);
  std::filesystem::remove(file);
  ASSERT_EQ(written["objects"].size(), 1u);
  EXPECT_EQ(written["objects"][0]["name"], "Sign\uFFFD");
  EXPECT_EQ(written["objects"][0]["tag"], "\uFFFD");
  EXPECT_NE(written["log"].dump().find("half a letter: \uFFFD"), std::string::npos);
}

// The library sorts keys, so "alpha" belongs before "objects" while "objectz", "state", "store"
// and "zeta" belong after it; the last case gives a section the very key of the object list.
// Labels become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Reports, ReportTest,
                         ::testing::Values(ReportCase{"NoObjects", 0, {}}, ReportCase{"OneObject", 1, {}},
                                           ReportCase{"SectionsAroundTheObjects",
                                                      3,
                                                      {"state", "store", "alpha", "objectz", "zeta"}},
                                           ReportCase{"SectionNamedObjects", 2, {"objects"}}),
                         [](const auto& info) { return std::string(info.param.label); });
}  // namespace
