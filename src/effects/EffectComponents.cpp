/*
 * Pairs each visual effect class with its content name; RegisterGameComponents calls this together
 * with its other groups.
 */
#include "effects/EffectComponents.h"

#include "effects/FollowLight.h"
#include "effects/LIghtObject.h"
#include "effects/Light.h"
#include "effects/LookOutline.h"
#include "effects/ParticleObject.h"
#include "effects/PlayerShadow.h"
#include "effects/Rotation.h"
#include "effects/ShadowObject.h"
#include "effects/Trail.h"
#include "platform/content/FieldSet.h"

void RegisterEffectComponents() {
  RegisterComponent<PlayerShadow>("PlayerShadow");
  RegisterComponent<ShadowObject>("ShadowObject");
  RegisterComponent<Trail>("Trail");
  RegisterComponent<LIghtObject>("LIghtObject");
  RegisterComponent<FollowLight>("FollowLight");
  RegisterComponent<Light>("Light");
  RegisterComponent<ParticleObject>("ParticleObject");
  RegisterComponent<Rotation>("Rotation");
  RegisterComponent<LookOutline>("LookOutline");
}
