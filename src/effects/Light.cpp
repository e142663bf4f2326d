#include "effects/Light.h"

#include "platform/core/Object.h"
#include "platform/render/PointLight2D.h"

void Light::Fields(FieldSet<Light>& f) {
  f.Add("transform", &Light::transform).Runtime("light2D", &Light::light2D);
  f.Runtime("startScale", &Light::startScale).Runtime("startRadius", &Light::startRadius);
  f.Runtime("percent", &Light::percent);
}

void Light::Start() {
  light2D.Set(GetComponent<PointLight2D>());
  if (PointLight2D* l = light2D.get()) startRadius = l->outerRadius;
  if (Object* watched = transform.get()) startScale = watched->transform.GetLocalScale().x;
}

void Light::Update() {
  Object* watched = transform.get();
  PointLight2D* l = light2D.get();
  // An object that started at scale 0 gives no ratio; the light keeps its radius
  // rather than turning infinite.
  if (!watched || !l || startScale == 0.0f) return;
  percent = watched->transform.GetLocalScale().x / startScale;
  l->outerRadius = percent * startRadius;
}
