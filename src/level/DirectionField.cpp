#include "level/DirectionField.h"

#include "level/SignRider.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void DirectionField::Fields(FieldSet<DirectionField>& f) {
  f.Required("shadow", &DirectionField::shadow);
  SharedFields<DirectionField>(
      f, [](FieldSet<DirectionField>& g) { g.Add("sticky_follow", &DirectionField::sticky_follow); });
}

void DirectionField::Operations(OperationSet<DirectionField>& o) { SharedOperations(o); }

void DirectionField::FinishSetUp() {
  if (GameSettings::shadow) MakeShadow();
}

// The shadow sits down-left of the sign, unrotated, with the picture of the
// plate. Until the effects' shadow component exists the sign places it itself.
void DirectionField::MakeShadow() {
  if (shadow.name.empty()) return;
  s = &SceneLoader::Instantiate(shadow.name, GetObject().GetScene(), GetTransform().GetPosition(), 0.0f);
  auto* renderer = s->GetComponent<SpriteRenderer>();
  SpriteRenderer* pictureFrom = (swipe || swipeMove || swipeSticky) ? OwnRenderer() : BaseRenderer();
  if (renderer && pictureFrom) renderer->sprite = pictureFrom->sprite;
  if (baseField) s->transform.SetRotation(baseField->transform.GetRotation());
  if (renderer) cs = renderer->color;
  shadowFollows_ = moveSpeed > 0.0f || swipeMove;
  PlaceShadow();
  s->transform.SetLocalScale(sticky ? Vec3{0.6f, 0.6f, 0.0f} : GetTransform().GetLossyScale());
}

void DirectionField::PlaceShadow() {
  Vec3 p = GetTransform().GetPosition();
  s->transform.SetPosition({p.x - kShadowDis, p.y - kShadowDis, kShadowDepth});
}

void DirectionField::LateUpdate() {
  if (!shadowFollows_ || !s || s->IsDestroyed()) return;
  PlaceShadow();
  s->transform.SetRotation(GetTransform().GetRotation());
  s->transform.SetLocalScale(GetTransform().GetLossyScale());
}

void DirectionField::ShadowStopsFollowing() { shadowFollows_ = false; }
