/*
 * Ties each level component class to the name that content uses for it. One call to
 * RegisterLevelElements covers them all, running the helper for the first group and then
 * registering the rest itself.
 */
#include "level/LevelElements.h"

#include "level/BarrierControl.h"
#include "level/Bullet.h"
#include "level/Enemy.h"
#include "level/EnemyShooter.h"
#include "level/EnemySpawn.h"
#include "level/EventStarter.h"
#include "level/Events.h"
#include "level/FreeMovementArea.h"
#include "level/GrappleHookTarget.h"
#include "level/GrapplingHookItem.h"
#include "level/IncreaseLaser.h"
#include "level/Jelly.h"
#include "level/KeyAlpha.h"
#include "level/LineMovement.h"
#include "level/Obstacle.h"
#include "level/Orb.h"
#include "level/OrbLight.h"
#include "level/OrbWaitingRing.h"
#include "level/PlayerShooter.h"
#include "level/Rope.h"
#include "level/Spin.h"
#include "level/TeleportField.h"
#include "platform/content/FieldSet.h"

namespace {
// Orbs, jellies, hazards, the shooting set-up, barriers and timed events.
void RegisterKeysAndHazards() {
  // The string is separate from the class name: a class can be renamed in code, but changing the
  // string breaks the match with content that uses the old one.
  RegisterComponent<Orb>("Orb");
  RegisterComponent<OrbLight>("OrbLight");
  RegisterComponent<OrbWaitingRing>("OrbWaitingRing");
  RegisterComponent<Jelly>("Jelly");
  RegisterComponent<Enemy>("Enemy");
  RegisterComponent<EnemySpawn>("EnemySpawn");
  RegisterComponent<EnemyShooter>("EnemyShooter");
  RegisterComponent<PlayerShooter>("PlayerShooter");
  RegisterComponent<Bullet>("Bullet");
  RegisterComponent<Obstacle>("Obstacle");
  RegisterComponent<BarrierControl>("BarrierControl");
  RegisterComponent<KeyAlpha>("KeyAlpha");
  // EventStarter holds references to Events components, so timed scenery needs both registrations.
  RegisterComponent<Events>("Events");
  RegisterComponent<EventStarter>("EventStarter");
}
}  // namespace

void RegisterLevelElements() {
  RegisterKeysAndHazards();
  // A new element needs its header included above and one line here or in the helper; a class in
  // neither list is not registered by this call.
  RegisterComponent<Spin>("Spin");
  RegisterComponent<TeleportField>("TeleportField");
  RegisterComponent<FreeMovementArea>("FreeMovementArea");
  RegisterComponent<GrappleHookTarget>("GrappleHookTarget");
  RegisterComponent<GrapplingHookItem>("GrapplingHookItem");
  RegisterComponent<Rope>("Rope");
  RegisterComponent<LineMovement>("LineMovement");
  RegisterComponent<IncreaseLaser>("IncreaseLaser");
}
