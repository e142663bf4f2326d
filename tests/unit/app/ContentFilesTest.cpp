#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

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
  EXPECT_GT(r.scenes, 0);
}

TEST(ContentFiles, CheckerNamesTheBrokenFile) {
  RegisterPlatformComponents();
  auto dir = std::filesystem::temp_directory_path() / ("tapway_content_check_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "Fine.json") << R"({"objects": [{"name": "A"}]})";
  std::ofstream(dir / "scenes" / "Odd.json") << R"({"objects": [{"name": "B", "sprite": {"sprite": "nothing"}}]})";
  ContentChecker::Result r = ContentChecker::CheckFolder(dir);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Odd.json: object 'B': field 'SpriteRenderer.sprite'"), std::string::npos) << r.error;
  std::filesystem::remove_all(dir);
}
}  // namespace
