#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "platform/physics/ContactEvent.h"

// Box2D's callbacks only write down what happened; the game hears about it
// after the step, when the world is unlocked and handlers may do anything.
class ContactRecorder : public b2ContactListener, public b2ContactFilter {
 public:
  std::vector<ContactEvent> events;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Solid shapes touch but never push: the game places every object itself.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  // Shapes of one object never meet each other.
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  // A collider that leaves silently takes its contact changes with it.
  static bool Silent(const Collider* a, const Collider* b);
};
