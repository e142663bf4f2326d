#pragma once

#include "platform/content/FieldSet.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

// Marks an object the game moves itself (the character, enemies, bullets):
// its colliders get a dynamic body, so they meet every other shape. The engine
// never integrates `velocity`; it is the game's own record of the motion.
class Rigidbody : public Component {
 public:
  Vec2 velocity{};  // world units per second, as the game last set it

  void Awake() override;
  void OnDestroy() override;
  static void Fields(FieldSet<Rigidbody>& f);
};
