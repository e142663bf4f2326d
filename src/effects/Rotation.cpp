/*
 * Adds speed times frame time to the angle: 80 degrees per second over a 0.05 s frame turns the
 * object by 4 degrees.
 */
#include "effects/Rotation.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Rotation::Fields(FieldSet<Rotation>& f) { f.Add("rotationSpeed", &Rotation::rotationSpeed); }

void Rotation::Update() {
  Transform& t = GetTransform();
  t.SetRotation(t.GetRotation() + rotationSpeed * Time::deltaTime);
}
