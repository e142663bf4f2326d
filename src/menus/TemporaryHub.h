#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class Button;
class Text;

// The two mode buttons of the temporary hub, until the main menu is built:
// each sets the mode, opens its level-selection panel as the main menu will
// and hides the hub; the panel's back button shows the hub again. It sits on
// the hub's root object.
class TemporaryHub : public Component {
 public:
  ComponentRef<Button> singleplayerButton, coopButton;
  ComponentRef<Text> singleplayerText, coopText;
  ObjectRef levelSelect, levelCoopSelect;  // the panels, each with a LevelSelect

  static void Fields(FieldSet<TemporaryHub>& f);

  void Awake() override;
  void Update() override;

  void TaskOnClickSingleplayer();
  void TaskOnClickCoop();

 private:
  void FitTallScreen();
  void RefreshText();
};
