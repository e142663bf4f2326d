/*
 * Makes the widget classes known to the component registry, one call per type.
 */
#include "platform/ui/UiComponents.h"

#include "platform/content/FieldSet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

// A new widget type needs its own line here; changing a string changes the name content has to
// use.
void RegisterUiComponents() {
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<UIRect>("UIRect");
  RegisterComponent<Text>("Text");
  RegisterComponent<Image>("Image");
  RegisterComponent<Button>("Button");
  RegisterComponent<Shadow>("Shadow");
  RegisterComponent<ScrollView>("ScrollView");
}
