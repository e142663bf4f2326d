#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "state/SceneNames.h"

class Object;

// A plain stand-in for the main menu until it is built: one button for every
// level scene of the build order that exists in the content, plus a few extra
// scenes. A level button starts its level the way level selection does.
class TemporaryLevelList : public Component {
 public:
  using LevelEntry = LevelScene;  // what a scene name says about the level it holds

  ObjectRef content;                             // the scroll content the buttons go into
  std::vector<std::string> extraScenes{"Demo"};  // listed after the levels when they exist
  int columns = 3;                               // buttons per row
  float buttonHeight = 170.0f;                   // reference pixels
  float spacing = 36.0f;                         // reference pixels between buttons and around them
  int fontSize = 54;                             // reference pixels

  static void Fields(FieldSet<TemporaryLevelList>& f);

  void Awake() override;
  void Start() override;

  // The scenes the list shows, in order: levels of the build order, then extras.
  std::vector<std::string> ListedScenes() const;
  static LevelEntry ParseLevel(std::string_view sceneName);
  // The button label: "Level 7", co-op "Co-op 7", other scenes by name.
  static std::string Label(std::string_view sceneName);
  // What a level button does: click, stop the music, set the game state, load.
  static void StartScene(const std::string& sceneName);

 private:
  Object& AddButton(Object& parent, const std::string& sceneName, int index);
};
