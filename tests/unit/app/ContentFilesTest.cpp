/*
 * Runs ContentChecker over the shipped content, which must pass, and over broken folders, where
 * the error must name the file, object and field. Component types are registered before each
 * check. The broken folders lie in the system's temporary folder with the process ID in their
 * names, so that test processes running side by side do not share one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/GameComponents.h"
#include "platform/content/ContentChecker.h"
#include "platform/core/Paths.h"
#include "platform/engine/PlatformComponents.h"

namespace {
// Every scene and template that ships loads: components, fields, references
// and the sprites, sounds and music they name all exist.
TEST(ContentFiles, EverySceneAndTemplateLoads) {
  RegisterPlatformComponents();
  RegisterGameComponents();
  ContentChecker::Result r = ContentChecker::CheckFolder(TAPWAY_CONTENT_DIR);
  EXPECT_TRUE(r.ok) << r.error;
  // A folder without scenes could pass with nothing checked, so at least one must be counted.
  EXPECT_GT(r.scenes, 0);
}

TEST(ContentFiles, CheckerNamesTheBrokenFile) {
  RegisterPlatformComponents();
  auto dir = std::filesystem::temp_directory_path() / ("tapway_content_check_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "scenes");
  // A valid scene next to the broken one shows that the error picks out the right file.
  std::ofstream(dir / "scenes" / "Fine.json") << R"({"objects": [{"name": "A"}]})";
  std::ofstream(dir / "scenes" / "Odd.json") << R"({"objects": [{"name": "B", "sprite": {"sprite": "nothing"}}]})";
  ContentChecker::Result r = ContentChecker::CheckFolder(dir);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Odd.json: object 'B': field 'SpriteRenderer.sprite'"), std::string::npos) << r.error;
  std::filesystem::remove_all(dir);
}
// A shipped template that leaves out a value the code cannot do without:
// the checker names the template's file, its object and the field.
TEST(ContentFiles, TemplateWithoutARequiredValueFailsTheCheck) {
  RegisterPlatformComponents();
  RegisterGameComponents();
  struct Case {
    const char* file;
    const char* component;
    const char* field;
    const char* expected;
  };
  const Case cases[] = {
      {"player_single", "Player", "speed",
       "templates/player_single.json: object 'Player': field 'Player.speed'"},
      {"player_coop2", "Player", "sfxSwish",
       "templates/player_coop2.json: object 'Player2': field 'Player.sfxSwish'"},
      {"sign_tap", "DirectionField", "shadow",
       "templates/sign_tap.json: object 'Sign': field 'DirectionField.shadow'"},
      {"sign_inactive", "DirectionFieldDeactivated", "directionObject",
       "templates/sign_inactive.json: object 'InactiveSign': field "
       "'DirectionFieldDeactivated.directionObject'"},
  };
  namespace fs = std::filesystem;
  const fs::path shipped = TAPWAY_CONTENT_DIR;
  const fs::path dir = fs::temp_directory_path() / ("tapway_required_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Starting afresh undoes the previous case's edit; remove_all deletes the links themselves,
    // not the shipped assets they point to.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only the templates are edited, so they are copied and the assets just linked; without the
    // assets, a missing sprite or sound could be reported instead of the field.
    for (const char* assets : {"sprites", "sounds", "music"})
      fs::create_directory_symlink(shipped / assets, dir / assets);
    fs::copy(shipped / "templates", dir / "templates");
    const fs::path file = dir / "templates" / (std::string(c.file) + ".json");
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    size_t removed = 0;
    for (auto& component : doc["components"])
      if (component["type"] == c.component) removed += component.erase(c.field);
    // erase returns 0 or 1 per component, so a total of 1 proves that the field was there; with 0
    // the case would test nothing.
    ASSERT_EQ(removed, 1u);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // checker reads it.
    std::ofstream(file) << doc.dump(1);
    ContentChecker::Result r = ContentChecker::CheckFolder(dir);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
  }
  fs::remove_all(dir);
}
}  // namespace
