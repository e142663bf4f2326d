#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

class SpriteRenderer;

// The size laser, tagged "Increase": passing it enlarges or shrinks the
// character (the character's side). Its colour swings between its own colour
// and cOther on the plain frame time.
class IncreaseLaser : public Component {
 public:
  SpriteRenderer* spriteRenderer = nullptr;
  Color cDefault;          // own colour at set-up
  Color cOther;            // the other end of the swing
  float speed = 1.0f;      // swings per second, 0..1 of the way each second
  bool otherColor = true;  // heading to cOther
  float cValue = 0.0f;     // where the swing is: 0 cDefault, 1 cOther

  static void Fields(FieldSet<IncreaseLaser>& f);

  void Start() override;
  void Update() override;
};
