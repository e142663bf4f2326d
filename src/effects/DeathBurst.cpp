/*
 * Creates a fresh object in the given scene, fills a non-looping particle system on it from the
 * class constants and starts it before returning the object.
 */
#include "effects/DeathBurst.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace {
constexpr float kBurstEmission = 0.05f;  // seconds in which every speck is out
constexpr float kBurstNearer = 0.5f;     // world units towards the camera, over the character
}  // namespace

Object& DeathBurst::Spawn(Scene& scene, Vec3 at, Color colour) {
  Object& o = scene.CreateObject("DeathBurst");
  o.transform.SetPosition({at.x, at.y, at.z - kBurstNearer});
  auto* burst = o.AddComponent<ParticleSystem>();
  burst->loop = false;
  burst->duration = kBurstEmission;
  // 24 specks / 0.05 s = 480 per second, so the single short emission window is long enough to
  // release the whole puff.
  burst->emissionRate = static_cast<float>(specks) / kBurstEmission;
  burst->maxParticles = specks;
  burst->shapeSize = {0.3f, 0.3f};
  burst->startLifetime = lifetime;
  burst->startSpeed = speed;
  burst->startSize = size;
  burst->startColor = colour;
  burst->Play();
  return o;
}
