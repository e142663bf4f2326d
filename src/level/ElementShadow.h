#pragma once

#include "platform/content/References.h"

class Object;

// The drop shadow of a level element: a template copy down and left of the
// element at depth 10, scaled like it, and, for elements that move, kept under
// it after every frame. Made only while the game's shadows are on.
class ElementShadow {
 public:
  static constexpr float kDepth = 10.0f;  // behind every element

  // Copies `templ` for `owner`, showing `sprite`; offsets `dis` world units down and left.
  void Make(const TemplateName& templ, Object& owner, float dis, const SpriteName& sprite, bool movement);
  // Call from the owner's LateUpdate: follows while the owner moves.
  void Follow();

  Object* Get() const;
  bool Movement() const { return movement_; }

 private:
  void Place();
  Object* shadow_ = nullptr;
  Object* owner_ = nullptr;
  float dis_ = 0.0f;
  bool movement_ = false;
};
