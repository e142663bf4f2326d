/*
 * Asks Removes about the parent during Awake and destroys its own object on a yes; without a
 * parent, or under another name, the object stays.
 */
#include "effects/LookOutline.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "state/GameSettings.h"

bool LookOutline::Removes(const Object* parent) {
  if (!parent) return false;
  if (parent->name == "playerLook") return GameSettings::curChar1 == 0;
  if (parent->name == "playerLook2") return GameSettings::curChar2 == 0;
  return false;
}

void LookOutline::Awake() {
  if (Removes(GetObject().Parent())) GetObject().GetScene().Destroy(GetObject());
}
