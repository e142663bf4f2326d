/*
 * Steps its object up or down each frame and reverses the sense at a limit.
 */
#include "game/demo/DemoMover.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

void DemoMover::Fields(FieldSet<DemoMover>& f) {
  f.Add("lowY", &DemoMover::lowY).Add("highY", &DemoMover::highY).Add("speed", &DemoMover::speed);
  f.Add("holding", &DemoMover::holding);
}

void DemoMover::Update() {
  if (holding) return;
  Vec3 p = GetTransform().GetPosition();
  p.y += sense_ * speed * Time::deltaTime;
  // Clamping puts the object back on the limit, so the next step leads inside: at 2.95 a step of
  // 0.15 gives 3.1, which becomes 3 with the sense reversed.
  if (p.y > highY || p.y < lowY) {
    p.y = Mathf::Clamp(p.y, lowY, highY);
    sense_ = -sense_;
  }
  GetTransform().SetPosition(p);
}
