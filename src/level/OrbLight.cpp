/*
 * Moves one fraction up and down between 0 and 1 and derives both the light's colour and the orb's
 * grey shade from it, ahead of the shared pulse and motion. Collecting stops the swing, which
 * leaves the sprite's colour to the fade in the base class.
 */
#include "level/OrbLight.h"

#include <algorithm>

#include "effects/FollowLight.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/PointLight2D.h"
#include "platform/render/SpriteRenderer.h"

void OrbLight::Fields(FieldSet<OrbLight>& f) {
  f.Add("light2D", &OrbLight::light2D).Add("followLight", &OrbLight::followLight);
  f.Add("color1", &OrbLight::color1).Add("color2", &OrbLight::color2);
  SharedFields(f);
  f.Add("isActive", &OrbBase::isActive);
  f.Runtime("cPercent", &OrbLight::cPercent).Runtime("cUp", &OrbLight::cUp);
}

void OrbLight::Destroy() {
  // Detached before the fade starts: as a child, the light would go with the orb when that is
  // destroyed.
  if (PointLight2D* light = light2D.get()) light->GetObject().SetParent(nullptr, true);
  if (FollowLight* follow = followLight.get()) follow->SetCurrentColor();
  OrbBase::Destroy();
}

void OrbLight::BeforeMotion() {
  if (!destroying) Swing(Time::deltaTime);
}

void OrbLight::Swing(float dt) {
  // The frame that finds a limit only turns the swing round.
  if (cUp) {
    // From 0.98 a 0.02 s frame would reach 1.04 and is held at 1.
    if (cPercent < 1.0f)
      cPercent = std::min(cPercent + kSwingSpeed * dt, 1.0f);
    else
      cUp = false;
  } else {
    if (cPercent > 0.0f)
      cPercent = std::max(cPercent - kSwingSpeed * dt, 0.0f);
    else
      cUp = true;
  }
  float p = Mathf::Clamp01(cPercent);
  if (PointLight2D* light = light2D.get())
    light->color = {color1.r + (color2.r - color1.r) * p, color1.g + (color2.g - color1.g) * p,
                    color1.b + (color2.b - color1.b) * p, color1.a + (color2.a - color1.a) * p};
  // White at the bottom of the swing, half grey at the top.
  float shade = 1.0f - 0.5f * p;
  if (SpriteRenderer* r = OwnRenderer()) r->color = {shade, shade, shade, 1.0f};
}
