#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class SpriteRenderer;
class Transform;

// The marker over the grappling hook's current aim. The character shows and
// places it and sets `target`; the marker takes the target's scale and shows
// the top picture over a spinning top, the sign picture over anything else.
class GrappleHookTarget : public Component {
 public:
  Transform* target = nullptr;  // the aimed object, set by the character
  SpriteRenderer* spriteRenderer = nullptr;
  ComponentRef<SpriteRenderer> childSpriteRenderer;
  SpriteName spintop;        // shown over a spinning top
  SpriteName directionSign;  // shown over a sign or teleporter

  static void Fields(FieldSet<GrappleHookTarget>& f);

  void Start() override;
  void Update() override;
};
