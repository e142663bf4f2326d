/*
 * Ties the box, circle and rigid body classes to their name strings by passing each one to
 * RegisterComponent.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/content/FieldSet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

void RegisterPhysicsComponents() {
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<CircleCollider>("CircleCollider");
  RegisterComponent<Rigidbody>("Rigidbody");
}
