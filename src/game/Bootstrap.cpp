#include "game/Bootstrap.h"

#include <nlohmann/json.hpp>

#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "state/GameSettings.h"
#include "state/SceneNames.h"

namespace {
bool HoldsSecondCharacter(const nlohmann::json& scene) {
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return false;
  for (const auto& o : scene["objects"])
    if (o.is_object() && (o.value("name", "") == "Player2" || o.value("template", "") == "player_coop2"))
      return true;
  return false;
}
}  // namespace

bool Bootstrap::NeedsPersistentObjects(const std::string& firstScene) {
  return firstScene != SceneName::startscreen;
}

void Bootstrap::Prepare(const std::string& firstScene) {
  if (!NeedsPersistentObjects(firstScene)) return;
  SceneManager& scenes = SceneManager::Instance();
  // By name, not by Instance: a finished earlier run in the same process may leave a stale one.
  if (!scenes.Find("GameSettings")) {
    // Outside the start screen the settings object skips its logo and the
    // store; the start-up decision runs here instead.
    Object& settings = SceneLoader::Instantiate("GameSettings", scenes.Active(), {0, 0, 0}, 0.0f);
    if (auto* gs = settings.GetComponent<GameSettings>()) gs->StartUpDecision();
  }
  if (!scenes.Find("GameAudio")) SceneLoader::Instantiate("GameAudio", scenes.Active(), {0, 0, 0}, 0.0f);
  // A level started by name is played as its level button would start it; a
  // test scene outside the campaign plays co-op exactly when it holds a second character.
  LevelScene level = LevelScene::Parse(firstScene);
  GameSettings::isEndless = false;
  if (level.isLevel) {
    GameSettings::coopMode = level.coop;
    GameSettings::curLevel = level.number;
  } else if (auto file = SceneLoader::FindSceneFile(firstScene)) {
    GameSettings::coopMode = HoldsSecondCharacter(SceneLoader::ReadSceneFile(*file));
  }
}
