#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

// A drop shadow under the text or image on the same object.
class Shadow : public Component {
 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 effectDistance{1.0f, -1.0f};  // reference pixels; negative y is down

  static void Fields(FieldSet<Shadow>& f) {
    f.Add("effectColor", &Shadow::effectColor);
    f.Add("effectDistance", &Shadow::effectDistance);
  }
};
