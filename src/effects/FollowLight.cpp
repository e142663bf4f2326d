/*
 * Leaves a light alone until followPlayer is set, normally by SetCurrentColor, then lets it ride
 * along with the tagged character. Start looks up the character and the light. SetCurrentColor
 * stores the starting colour and raises both flags; Update acts on them, and Fade drops setColor
 * once colour and radius have arrived, while the following goes on.
 */
#include "effects/FollowLight.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/PointLight2D.h"
#include "state/Tags.h"

void FollowLight::Fields(FieldSet<FollowLight>& f) {
  f.Add("followPlayer", &FollowLight::followPlayer).Runtime("currentColor", &FollowLight::currentColor);
  f.Runtime("light2D", &FollowLight::light2D).Runtime("cPercent", &FollowLight::cPercent);
  f.Runtime("player", &FollowLight::player).Runtime("setColor", &FollowLight::setColor);
}

void FollowLight::Operations(OperationSet<FollowLight>& o) {
  o.Add("SetCurrentColor", &FollowLight::SetCurrentColor);
}

void FollowLight::Start() {
  player.Set(SceneManager::Instance().FindWithTag(Tags::player));
  OwnLight();
}

// The orb may hand over before this light's first frame has run.
PointLight2D* FollowLight::OwnLight() {
  // Looks the light up only while the reference is empty, so Start and SetCurrentColor can call
  // this in either order.
  if (!light2D) light2D.Set(GetComponent<PointLight2D>());
  return light2D.get();
}

void FollowLight::SetCurrentColor() {
  // Taken before Fade first writes the colour, because each step mixes from this stored start and
  // not from the light's present colour.
  if (PointLight2D* light = OwnLight()) currentColor = light->color;
  setColor = true;
  followPlayer = true;
}

void FollowLight::Update() {
  if (!followPlayer) return;
  PointLight2D* light = light2D.get();
  // The fade needs only the light, so it runs on even when there is no character to follow.
  if (setColor && light) Fade(*light, Time::deltaTime);
  if (Object* character = player.get()) {
    Vec3 p = character->transform.GetPosition();
    GetTransform().SetPosition({p.x, p.y, p.z - kInFront});
  }
}

// A light that was wider than the follow radius keeps its width, so the stop
// test below never holds for it; it simply stays white.
void FollowLight::Fade(PointLight2D& light, float dt) {
  // Capped at exactly 1, which the equality test at the end relies on. With frames of 0.1 s the
  // progress runs 0.3, 0.6, 0.9, 1.
  if (cPercent < 1.0f) cPercent = std::min(cPercent + kFadeSpeed * dt, 1.0f);
  if (light.outerRadius < kFollowRadius)
    light.outerRadius = std::min(light.outerRadius + kGrowSpeed * dt, kFollowRadius);
  float f = std::clamp(cPercent, 0.0f, 1.0f);
  const Color& c = currentColor;
  // Each channel, alpha included, covers the share f of its way to 1: red 0.2 at f = 0.5 becomes
  // 0.2 + 0.8 * 0.5 = 0.6.
  light.color = {c.r + (1.0f - c.r) * f, c.g + (1.0f - c.g) * f, c.b + (1.0f - c.b) * f,
                 c.a + (1.0f - c.a) * f};
  // Both must be done, as the radius can take longer than the colour: from 0.5 it needs 0.75 s to
  // reach 2.
  if (cPercent == 1.0f && light.outerRadius == kFollowRadius) setColor = false;
}
