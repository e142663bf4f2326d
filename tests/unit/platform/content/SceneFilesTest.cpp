// Scene files are found from one reading of each folder: a new file is seen from the
// next scene load on, a file in a folder added later is seen at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../core/CoreTestSupport.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"

namespace {
namespace fs = std::filesystem;

class SceneFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCore();
    dir = fs::temp_directory_path() / ("tapway_scene_files_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "content" / "scenes");
    fs::create_directories(dir / "extra");
    Paths::SetContentDir(dir / "content");
    SceneLoader::ClearTemplateCache();
    SceneLoader::ClearSceneFolders();
    SceneManager::Instance().SetBuilder(SceneLoader::Build);
  }
  void TearDown() override {
    ResetCore();
    SceneLoader::ClearSceneFolders();
    fs::remove_all(dir);
  }
  void Write(const fs::path& file) { std::ofstream(file) << R"({"objects": [{"name": "Only"}]})"; }
  fs::path dir;
};

TEST_F(SceneFilesTest, NewFilesAreFoundFromTheNextLoadAndFoldersAtOnce) {
  Write(dir / "content" / "scenes" / "First.json");
  EXPECT_EQ(SceneLoader::FindSceneFile("First"), dir / "content" / "scenes" / "First.json");
  EXPECT_FALSE(SceneLoader::FindSceneFile("Second"));
  EXPECT_FALSE(SceneLoader::FindSceneFile("../content/scenes/First"));

  Write(dir / "content" / "scenes" / "Second.json");
  ASSERT_TRUE(SceneManager::Instance().LoadSceneNow("Second"));  // the load reads the folder again
  EXPECT_TRUE(SceneLoader::FindSceneFile("Second"));

  Write(dir / "extra" / "Third.json");
  EXPECT_FALSE(SceneLoader::FindSceneFile("Third"));
  SceneLoader::AddSceneFolder(dir / "extra");
  EXPECT_EQ(SceneLoader::FindSceneFile("Third"), dir / "extra" / "Third.json");
  EXPECT_EQ(SceneLoader::FindSceneFile("First"), dir / "content" / "scenes" / "First.json");
}
}  // namespace
