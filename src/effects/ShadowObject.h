#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// The drop shadow of a level element (sign, top, teleporter, enemy, obstacle):
// down-left of the element at a depth behind every element, scaled as the
// element, and, for elements that move, kept under it after everything moved.
// The owner sets the sprite and colour and removes the shadow with itself.
class ShadowObject : public Component {
 public:
  static constexpr float kDepth = 10.0f;  // behind every element
  static constexpr float kStickyScale = 0.6f;

  float disX = 0.0f;      // world units left of the element
  float disY = 0.0f;      // world units below the element
  bool movement = false;  // follow every frame
  Color color;            // kept for the content; the owner colours the shadow
  ObjectRef player;       // the element it shadows
  bool sticky = false;    // the shadow of a sticky sign: smaller while it stands still

  static void Fields(FieldSet<ShadowObject>& f);

  // A copy of `templ` for `owner`, showing `sprite`, offset `dis` both ways;
  // null while the game's shadows are off or without a template. It is placed
  // at once, so it never shows a frame where the owner stands.
  static ShadowObject* Make(const TemplateName& templ, Object& owner, float dis, const SpriteName& sprite,
                            bool movement, bool sticky = false);

  void Start() override;
  void LateUpdate() override;

  // The first-frame step: position and scale from the followed element.
  void PlaceAndScale();

 private:
  void Place(const Object& followed);
};
