/*
 * Adds the drop shadow to the shared sign behaviour of DirectionFieldBase. Start there calls
 * FinishSetUp last, so MakeShadow copies the picture the sign ended up with; s and cs keep the
 * shadow object and its colour for the later fade.
 */
#include "level/DirectionField.h"

#include "effects/ShadowObject.h"
#include "level/SignRider.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

void DirectionField::Fields(FieldSet<DirectionField>& f) {
  f.Required("shadow", &DirectionField::shadow);
  // The template argument is spelled out because the lambda converts to a function pointer only
  // once T is known.
  SharedFields<DirectionField>(
      f, [](FieldSet<DirectionField>& g) { g.Add("sticky_follow", &DirectionField::sticky_follow); });
}

void DirectionField::Operations(OperationSet<DirectionField>& o) { SharedOperations(o); }

void DirectionField::FinishSetUp() {
  if (GameSettings::shadow) MakeShadow();
}

// The shadow sits down-left of the sign, turned like the plate, with the
// plate's picture; it follows the sign only while the sign moves.
void DirectionField::MakeShadow() {
  SpriteRenderer* pictureFrom = (swipe || swipeMove || swipeSticky) ? OwnRenderer() : BaseRenderer();
  ShadowObject* made =
      ShadowObject::Make(shadow, GetObject(), kShadowDis, pictureFrom ? pictureFrom->sprite : SpriteName{},
                         moveSpeed > 0.0f || swipeMove, sticky);
  if (!made) return;
  s = &made->GetObject();
  // The plate's own rotation is used, since SetUpSticky turns the plate to 0 while the sign itself
  // stays turned.
  if (baseField) s->transform.SetRotation(baseField->transform.GetRotation());
  if (auto* renderer = s->GetComponent<SpriteRenderer>()) cs = renderer->color;
}

void DirectionField::ShadowStopsFollowing() {
  if (ShadowObject* follow = s && !s->IsDestroyed() ? s->GetComponent<ShadowObject>() : nullptr)
    follow->movement = false;
}
