#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// On the top and bottom frame pieces of a level: on tall screens the piece
// shows its taller picture, grown outwards, while its solid edge stays put.
class BottomFoor : public Component {
 public:
  static constexpr float shift = 0.5f;       // world units the picture moves outwards

  bool isBottomFloor = true;  // false: a top piece
  SpriteName bigVersion;      // the taller picture
  float bigHeight = 0.0f;     // world units of the taller picture's height; 0 keeps the height

  static void Fields(FieldSet<BottomFoor>& f);

  void Start() override;

  static bool IsTall(int width, int height);
};
