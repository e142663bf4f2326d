#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"

class LineRenderer;
class Transform;

// The grappling hook's rope: a line from the character to the hook head,
// drawn after everything has moved.
class Rope : public Component {
 public:
  static constexpr float kLineDepth = 5.0f;  // the line lies this far behind both ends

  Transform* target = nullptr;  // the hook head, set by the character
  Transform* player = nullptr;  // the object tagged "Player", found on the first frame
  float startDistance = 0.0f;   // world units; kept for content
  LineRenderer* lineRenderer = nullptr;

  static void Fields(FieldSet<Rope>& f);

  void Start() override;
  void LateUpdate() override;
};
