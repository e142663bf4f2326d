#pragma once

#include <string>

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

// One button of the level lists. Level selection writes which level it
// starts; a click on the button on the same object starts it.
class LevelButton : public Component {
 public:
  int nr = 0;         // level number, from 1; 0 until a placement gives it one
  std::string level;  // the level's scene name

  static void Fields(FieldSet<LevelButton>& f);

  void Awake() override;

  // Click, stop the menu music, remember the level and load its scene. A
  // scene that is not in the content yet leaves the player in the menu.
  void StartLevel();
};
