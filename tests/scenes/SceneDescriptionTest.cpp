// A scene built from its description (made once per file, kept for restarts) holds
// exactly what walking its JSON builds, for scenes of every kind: the menu, campaign
// levels made of template copies, and fixtures with overrides of their copies.
#include <fstream>

#include "SceneTestSupport.h"
#include "platform/core/Scene.h"
#include "platform/engine/Report.h"

namespace {
class SceneDescriptionTest : public SceneTest, public ::testing::WithParamInterface<const char*> {};

nlohmann::json Described(const Scene& scene) {
  nlohmann::json objects = nlohmann::json::array();
  for (const auto& o : scene.Objects()) {
    objects.push_back(Report::DescribeObject(*o));
    objects.back()["layer"] = o->layer;  // line casts see it; the report does not
  }
  return objects;
}

TEST_P(SceneDescriptionTest, RestartsBuildWhatTheWalkBuilds) {
  auto file = SceneLoader::FindSceneFile(GetParam());
  ASSERT_TRUE(file) << GetParam();
  Scene walked("Walked"), restarted("Restarted");
  SceneLoader::BuildByWalking(SceneLoader::ReadJson(*file), file->string(), walked);
  SceneLoader::ClearTemplateCache();
  {
    Scene first("First");
    SceneLoader::BuildFromFile(*file, first);  // makes the description
  }
  SceneLoader::BuildFromFile(*file, restarted);
  nlohmann::json expected = Described(walked);
  ASSERT_GT(expected.size(), 3u);
  EXPECT_EQ(Described(restarted), expected);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneDescriptionTest,
                         ::testing::Values("MainMenu", "Level001", "Level509", "SignWallsLevel",
                                           "InterfaceLevel"));

// A fault met while reading values is named the same way when the scene restarts.
TEST_F(SceneTest, FaultOfARestartedSceneIsNamedAsOnItsFirstLoad) {
  auto dir = std::filesystem::temp_directory_path() / ("tapway_described_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Broken.json") << R"({"objects": [{"name": "Holder", "children": [
      {"template": "orb"}, {"template": "orb", "sprite": {"sprite": "no_such_picture"}}]}]})";
  Scene first("First"), again("Again");
  std::string messages[2];
  Scene* scenes[2] = {&first, &again};
  for (int i = 0; i < 2; ++i) {
    try {
      SceneLoader::BuildFromFile(dir / "Broken.json", *scenes[i]);
    } catch (const ContentError& e) {
      messages[i] = e.what();
    }
  }
  std::filesystem::remove_all(dir);
  EXPECT_EQ(messages[0],
            (dir / "Broken.json").string() +
                ": object 'Holder/Orb' (a copy of templates/orb.json): field 'SpriteRenderer.sprite': "
                "names \"no_such_picture\", but there is no such file in sprites/");
  EXPECT_EQ(messages[1], messages[0]);
}
}  // namespace
