/*
 * Turns a click on a list button into a scene load, using the number and scene name that level
 * selection writes into the button beforehand.
 */
#include "menus/LevelButton.h"

#include "audio/ButtonClick.h"
#include "audio/MusicPlay.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "state/GameSettings.h"

void LevelButton::Fields(FieldSet<LevelButton>& f) {
  f.Runtime("nr", &LevelButton::nr).Runtime("level", &LevelButton::level);
}

void LevelButton::Awake() {
  // Bound once, so a click starts the level once however often the list is placed.
  if (auto* button = GetComponent<Button>()) button->onClick = [this] { StartLevel(); };
}

void LevelButton::StartLevel() {
  ButtonClick::PlayOnSettings();
  // Checked before the music stops and curLevel changes, so a refused click leaves both as they
  // were. A button that no placement has filled has an empty name and ends here too.
  if (level.empty() || !SceneLoader::FindSceneFile(level)) {
    Log::Warning("Level " + std::to_string(nr) + " cannot start: its scene \"" + level +
                 "\" is not in the content yet");
    return;
  }
  if (MusicPlay::Instance) MusicPlay::Instance->Stop();
  GameSettings::curLevel = nr;
  SceneManager::Instance().LoadScene(level);
}
