#pragma once

// Registers the physics components under the names scene files use
// ("BoxCollider", "CircleCollider", "Rigidbody"). Safe to call twice.
void RegisterPhysicsComponents();
