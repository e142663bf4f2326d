/*
 * Leads from a level number to a build index to a scene name, each step handing on to the next,
 * and falls back to the main menu when a step finds nothing to load.
 */
#include "state/LevelScenes.h"

#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

bool LevelScenes::Exists(const std::string& name) { return SceneLoader::FindSceneFile(name).has_value(); }

void LevelScenes::LoadBuildIndex(int buildIndex) {
  SceneManager& sm = SceneManager::Instance();
  const auto& list = sm.BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Warning("no scene at build index " + std::to_string(buildIndex) + "; back to the main menu");
    sm.LoadScene(mainMenu);
    return;
  }
  // A listed name may still have no scene file, so LoadNamed checks it.
  LoadNamed(list[buildIndex]);
}

// Levels count from 1, so level 1 sits at firstLevelIndex itself.
void LevelScenes::LoadLevelNumber(int number) { LoadBuildIndex(number + firstLevelIndex - 1); }

void LevelScenes::LoadNamed(const std::string& name) {
  SceneManager& sm = SceneManager::Instance();
  if (Exists(name)) {
    sm.LoadScene(name);
    return;
  }
  Log::Warning("scene \"" + name + "\" is not made yet; back to the main menu");
  sm.LoadScene(mainMenu);
}
