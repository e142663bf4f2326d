/*
 * Turns Box2D's contact callbacks into ContactEvent entries, appended in the order they arrive.
 * Each fixture's user data leads back to its Collider, which the filter uses to refuse pairs and
 * the begin and end callbacks use to name both sides. PhysicsWorld swaps the list out after its
 * step, and raises silent_ around calls whose contact changes must go unheard.
 */
#include "platform/physics/ContactRecorder.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace {
Collider* Owner(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
}  // namespace

bool ContactRecorder::Silent(const Collider* a, const Collider* b) {
  return !a || !b || a->silent_ || b->silent_;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  ContactEvent e;
  e.a = Owner(contact->GetFixtureA());
  e.b = Owner(contact->GetFixtureB());
  if (Silent(e.a, e.b)) return;
  if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
    e.kind = ContactEvent::Kind::TriggerEnter;
  } else {
    e.kind = ContactEvent::Kind::CollisionEnter;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D gives at most two points, which fits the event's array; entries past pointCount carry
    // no contact point.
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) e.points[i] = {world.points[i].x, world.points[i].y};
  }
  events.push_back(e);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  // Solid contacts have no exit hook in the game.
  if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
  ContactEvent e;
  e.kind = ContactEvent::Kind::TriggerExit;
  e.a = Owner(contact->GetFixtureA());
  e.b = Owner(contact->GetFixtureB());
  if (Silent(e.a, e.b)) return;
  events.push_back(e);
}

// Box2D enables a contact again on every update, so it has to be switched off here each time.
void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) { contact->SetEnabled(false); }

bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider* a = Owner(fixtureA);
  const Collider* b = Owner(fixtureB);
  return a && b && &a->GetObject() != &b->GetObject();
}
