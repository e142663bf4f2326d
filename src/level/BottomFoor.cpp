/*
 * Adapts a frame piece to tall screens once, in Start: the object moves outwards with its taller
 * picture and the collider moves back by the same amount.
 */
#include "level/BottomFoor.h"

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "state/ScreenShape.h"

void BottomFoor::Fields(FieldSet<BottomFoor>& f) {
  f.Add("isBottomFloor", &BottomFoor::isBottomFloor).Add("bigVersion", &BottomFoor::bigVersion);
  f.Add("bigHeight", &BottomFoor::bigHeight);
}

bool BottomFoor::IsTall(int width, int height) {
  // The width test comes first, so a zero width never reaches the division.
  return width > 0 && ScreenShape::IsTall(static_cast<float>(height) / static_cast<float>(width));
}

void BottomFoor::Start() {
  if (!IsTall(Screen::width, Screen::height)) return;
  if (auto* renderer = GetComponent<SpriteRenderer>()) {
    if (!bigVersion.name.empty()) renderer->sprite = bigVersion;
    if (bigHeight > 0.0f) renderer->height = bigHeight;
  }
  float outwards = isBottomFloor ? -shift : shift;
  Vec3 p = GetTransform().GetLocalPosition();
  GetTransform().SetLocalPosition({p.x, p.y + outwards, p.z});
  // At scale 1, a bottom piece going from y = -5 to -5.5 has its offset raised from 0 to 0.5,
  // which leaves the collider where it was.
  if (auto* box = GetComponent<BoxCollider>()) box->SetOffset(box->Offset() - Vec2{0.0f, outwards});
}
