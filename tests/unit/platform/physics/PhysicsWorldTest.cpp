/*
 * Checks how PhysicsWorld turns overlaps into enter, exit and hit calls and how it follows changes
 * to the scene. A test changes transforms, shapes or active states, calls Pass, and compares the
 * logs of both partners. Casts between passes show that changes are seen at once, while the calls
 * wait for the next pass. Objects that are destroyed or deactivated leave without an exit; a
 * disabled collider does cause one for its partner. The world's counters show which work a pass
 * skipped.
 */
#include <box2d/b2_body.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using Heard = std::vector<std::string>;

class PhysicsWorldTest : public PhysicsTestBase {};

TEST_F(PhysicsWorldTest, TriggerEnterAndExitReachBothObjectsWithTheOtherCollider) {
  Object& player = Make("Player", {-5, 0}, true);
  BoxCollider& playerBox = Box(player, {1, 1}, false);
  Object& sign = Make("Sign", {0, 0});
  BoxCollider& signBox = Box(sign, {1, 1}, true);
  Pass();
  EXPECT_TRUE(Lines(player).empty());

  // The player now spans x -0.3 to 0.7 and overlaps the sign's -0.5 to 0.5; at x 3 below it is
  // clear again.
  player.transform.SetPosition({0.2f, 0, 0});
  Pass();
  EXPECT_EQ(Lines(player), Heard{"enter Sign"});
  EXPECT_EQ(Lines(sign), Heard{"enter Player"});
  EXPECT_EQ(player.GetComponent<ContactLog>()->others.back(), &signBox);
  EXPECT_EQ(sign.GetComponent<ContactLog>()->others.back(), &playerBox);

  Pass();  // staying inside reports nothing new
  player.transform.SetPosition({3, 0, 0});
  Pass();
  EXPECT_EQ(Lines(player), (Heard{"enter Sign", "exit Sign"}));
  EXPECT_EQ(Lines(sign), (Heard{"enter Player", "exit Player"}));
}

TEST_F(PhysicsWorldTest, SolidContactCarriesWorldPointsOnceAndPushesNothing) {
  Object& player = Make("Player", {10.8f, 3}, true);
  Box(player, {1, 1}, false);
  Object& wall = Make("Wall", {12, 3});
  Box(wall, {2, 4}, false);
  // Five passes with an unchanged overlap must give one hit, not five.
  for (int i = 0; i < 5; ++i) Pass();

  ASSERT_EQ(Lines(player), Heard{"hit Wall"});
  ASSERT_EQ(Lines(wall), Heard{"hit Player"});
  const Collision& hit = player.GetComponent<ContactLog>()->hits[0];
  EXPECT_EQ(hit.other, &wall);
  ASSERT_FALSE(hit.contacts.empty());
  // The player spans x 10.3 to 11.3 and y 2.5 to 3.5, the wall x 11 to 13, so contact points lie
  // around x 11.15. Points local to a body would be far outside these limits.
  for (Vec2 p : hit.contacts) {
    EXPECT_NEAR(p.x, 11.15f, 0.2f);  // in the overlap between x 11 and 11.3
    EXPECT_GE(p.y, 2.5f - 0.03f);    // two polygon skins of 0.01
    EXPECT_LE(p.y, 3.5f + 0.03f);
  }
  // The two solids still overlap by 0.3, yet the body has not moved: contacts are reported, not
  // resolved.
  b2Vec2 body = player.GetComponent<BoxCollider>()->Body()->GetPosition();
  EXPECT_FLOAT_EQ(body.x, 10.8f);
  EXPECT_FLOAT_EQ(body.y, 3.0f);
}

TEST_F(PhysicsWorldTest, SwitchedOffShapeTellsItsPartnerAndHearsNothing) {
  Object& player = Make("Player", {0, 0}, true);
  BoxCollider& playerBox = Box(player, {1, 1}, false);
  Object& water = Make("Water", {0, 0});
  Box(water, {4, 4}, true);
  Pass();

  playerBox.SetEnabled(false);
  Pass();
  EXPECT_EQ(Lines(water), (Heard{"enter Player", "exit Player"}));
  EXPECT_EQ(Lines(player), Heard{"enter Water"});  // the switched-off side hears nothing
  // Still inside the water, but a disabled shape must not start a contact when its object moves.
  player.transform.SetPosition({0.5f, 0, 0});
  Pass();
  EXPECT_EQ(Lines(water).size(), 2u);

  playerBox.SetEnabled(true);
  Pass();
  // The second enter follows the first with no exit between them, so a handler on the disabled
  // side cannot count on pairs.
  EXPECT_EQ(Lines(player), (Heard{"enter Water", "enter Water"}));
  EXPECT_EQ(Lines(water).back(), "enter Player");
}

TEST_F(PhysicsWorldTest, SwitchBetweenTriggerAndSolidStartsANewContact) {
  Object& player = Make("Player", {0, 0}, true);
  Box(player, {1, 1}, false);
  Object& top = Make("Top", {0.5f, 0});
  CircleCollider& topCircle = Circle(top, 0.5f, false);
  Pass();
  EXPECT_EQ(Lines(player), Heard{"hit Top"});

  // The overlap itself does not change here, only the kind of contact, so the new kind has to be
  // announced. The end of the solid contact leaves no line in the log.
  topCircle.SetTrigger(true);
  Pass();
  EXPECT_EQ(Lines(player), (Heard{"hit Top", "enter Top"}));
  EXPECT_EQ(Lines(top), (Heard{"hit Player", "enter Player"}));

  topCircle.SetTrigger(false);
  Pass();
  // The trigger contact is closed before the solid one starts, so the exit must come before the
  // new hit.
  EXPECT_EQ(Lines(player), (Heard{"hit Top", "enter Top", "exit Top", "hit Top"}));
}

// A probe at `probe` against a trigger box of size 1 at the origin, with an
// offset and a scale on the box's object (or its parent).
struct PlacementCase {
  const char* name;
  Vec2 offset;
  Vec3 scale;
  bool scaleParent;
  Vec2 probe;
  bool overlaps;
};

class PhysicsWorldPlacement : public PhysicsTestBase, public ::testing::WithParamInterface<PlacementCase> {};

// The probe has a radius of only 0.05, so its centre practically decides whether it overlaps. It
// is the one with the Rigidbody; the zone has none.
TEST_P(PhysicsWorldPlacement, OffsetAndScaleAreRespected) {
  const PlacementCase& c = GetParam();
  Object& holder = scene->CreateObject("Holder");
  Object& zone = Make("Zone", {0, 0});
  zone.SetParent(&holder);
  (c.scaleParent ? holder : zone).transform.SetLocalScale(c.scale);
  Box(zone, {1, 1}, true).SetOffset(c.offset);
  Object& probe = Make("Probe", c.probe, true);
  Circle(probe, 0.05f, false);
  Pass();
  EXPECT_EQ(!Lines(probe).empty(), c.overlaps) << c.name;
}

// Offsets are scaled too: offset 1 at scale 2 puts the centre at 2 with half width 1, so the box
// spans 1 to 3 and holds 2.9. A parent scale of 4 gives half width 2, which holds 1.8. Scale -1
// mirrors offset 1 to -1. With scale (3, 1) the half height stays 0.5, so a probe at y 0.7 misses.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsWorldPlacement,
    ::testing::Values(PlacementCase{"offset moves the box", {2, 0}, {1, 1, 1}, false, {2.3f, 0}, true},
                      PlacementCase{"offset leaves the centre", {2, 0}, {1, 1, 1}, false, {0, 0}, false},
                      PlacementCase{"scale widens", {0, 0}, {3, 1, 1}, false, {1.3f, 0}, true},
                      PlacementCase{"scale keeps height", {0, 0}, {3, 1, 1}, false, {0, 0.7f}, false},
                      PlacementCase{"offset is scaled", {1, 0}, {2, 2, 1}, false, {2.9f, 0}, true},
                      PlacementCase{"parent scale counts", {0, 0}, {4, 4, 1}, true, {1.8f, 1.8f}, true},
                      PlacementCase{"mirrored offset", {1, 0}, {-1, 1, 1}, false, {-1, 0}, true}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(PhysicsWorldTest, GrowingShapeKeepsItsOverlapAndReachesFurther) {
  Object& player = Make("Player", {0, 0}, true);
  Circle(player, 0.5f, false);
  Object& water = Make("Water", {0, 0});
  Box(water, {6, 6}, true);
  Object& laser = Make("Laser", {1.05f, 0});
  Box(laser, {0.2f, 0.2f}, true);
  Pass();
  EXPECT_EQ(Lines(player), Heard{"enter Water"});
  // The radius grows from 0.5 to 1.0 in steps of 0.05. The laser's near edge is at 1.05 - 0.1 =
  // 0.95, so it is met only near the end.
  for (int i = 1; i <= 10; ++i) {
    player.transform.SetLocalScale({1 + 0.1f * i, 1 + 0.1f * i, 1});
    Pass();
  }
  // No exit and re-entry of the water while growing; the laser is met once reached.
  EXPECT_EQ(Lines(player), (Heard{"enter Water", "enter Laser"}));
}

TEST_F(PhysicsWorldTest, VelocityIsKeptAndNeverIntegrated) {
  Object& bullet = Make("Bullet", {1, 2}, true);
  Box(bullet, {0.2f, 0.2f}, false);
  Rigidbody& body = *bullet.GetComponent<Rigidbody>();
  body.velocity = {3, -4};
  // Ten passes are a sixth of a second; integrated, the velocity would have moved the bullet by
  // 0.5 in x.
  for (int i = 0; i < 10; ++i) Pass();
  EXPECT_EQ(body.velocity, Vec2(3, -4));
  EXPECT_EQ(bullet.transform.GetPosition(), Vec3(1, 2, 0));
  const b2Body* b2 = bullet.GetComponent<BoxCollider>()->Body();
  EXPECT_EQ(b2->GetType(), b2_dynamicBody);
  // The Box2D body keeps zero velocity even though the Rigidbody holds (3, -4); the transform
  // alone decides where the body is.
  EXPECT_FLOAT_EQ(b2->GetLinearVelocity().Length(), 0.0f);
  EXPECT_FLOAT_EQ(b2->GetPosition().x, 1.0f);
}

TEST_F(PhysicsWorldTest, RigidbodyAddedLaterMakesTheShapeReport) {
  Object& enemy = Make("Enemy", {0, 0});
  Box(enemy, {1, 1}, false);
  Object& jelly = Make("Jelly", {0, 0});
  Box(jelly, {1, 1}, true);
  Pass();
  EXPECT_TRUE(Lines(enemy).empty());  // two bodies without a Rigidbody need not meet
  // Nothing moves between the two passes, so adding the component must by itself make the existing
  // shape start reporting.
  enemy.AddComponent<Rigidbody>();
  Pass();
  EXPECT_EQ(Lines(enemy), Heard{"enter Jelly"});
}

TEST_F(PhysicsWorldTest, ObjectDestroyedWhileOverlappingLeavesSilently) {
  Object& player = Make("Player", {0, 0}, true);
  Box(player, {1, 1}, false);
  Object& sign = Make("Sign", {0, 0});
  Box(sign, {1, 1}, true);
  Pass();
  scene->Destroy(sign);
  for (const RaycastHit& hit :
       Physics::RaycastAll({0, -3}, {0, 1}, 6.0f, Physics::AllLayers, QueryTriggers::Hit))
    EXPECT_NE(&hit.collider->GetObject(), &sign);  // gone from casts at once
  Pass();                                          // marked, not yet removed
  // The removal itself happens here, so sign must not be used as an object afterwards; comparing
  // its address above was still fine.
  scene->FlushDestroyed();
  player.transform.SetPosition({0.1f, 0, 0});
  Pass();
  // No "exit Sign" follows, so a handler that must undo its enter cannot wait for one when the
  // partner is destroyed.
  EXPECT_EQ(Lines(player), Heard{"enter Sign"});
  EXPECT_EQ(PhysicsWorld::Instance().Stats().bodies, 1);
}

TEST_F(PhysicsWorldTest, ObjectDestroyedDuringDeliveryHearsNoMore) {
  Object& bullet = Make("Bullet", {0, 0}, true);
  Box(bullet, {0.2f, 0.2f}, true);
  Object& target = Make("Target", {0, 0});
  Box(target, {1, 1}, true);
  // A second log on the same object, to show that delivery stops between two components of one
  // object.
  auto* later = target.AddComponent<ContactLog>();
  // The target's first handler removes the target itself, as a used-up element does.
  target.GetComponent<ContactLog>()->destroyOnContact = &target;
  Pass();
  EXPECT_EQ(Lines(target), Heard{"enter Bullet"});
  // Read before FlushDestroyed, which removes the target together with this log.
  EXPECT_TRUE(later->lines.empty());
  EXPECT_EQ(Lines(bullet), Heard{"enter Target"});  // the partner still hears it
  scene->FlushDestroyed();
  Pass();
  EXPECT_EQ(Lines(bullet), Heard{"enter Target"});
}

TEST_F(PhysicsWorldTest, PendingEventOfARemovedObjectIsDropped) {
  Object& player = Make("Player", {0, 0}, true);
  BoxCollider& playerBox = Box(player, {1, 1}, false);
  Object& water = Make("Water", {0, 0});
  Box(water, {4, 4}, true);
  Pass();
  playerBox.SetEnabled(false);
  PhysicsWorld::Instance().Sync();  // as a line cast does: the exit waits for the next pass
  scene->Destroy(water);
  scene->FlushDestroyed();
  // A copy, taken after the exit was queued and its receiver removed, so the next pass shows
  // whether the queued event was dropped.
  long delivered = PhysicsWorld::Instance().Stats().eventsDelivered;
  Pass();
  EXPECT_EQ(PhysicsWorld::Instance().Stats().eventsDelivered, delivered);
}

TEST_F(PhysicsWorldTest, DeactivatedObjectLeavesSilentlyAndReentersWhenBack) {
  Object& player = Make("Player", {0, 0}, true);
  Box(player, {1, 1}, false);
  Object& key = Make("Key", {0, 0});
  Box(key, {1, 1}, true);
  Pass();
  key.SetActive(false);
  Pass();
  // Neither side hears an exit, unlike with a disabled collider, where the partner does.
  EXPECT_EQ(Lines(player), Heard{"enter Key"});
  EXPECT_EQ(Lines(key), Heard{"enter Player"});
  key.SetActive(true);
  Pass();
  EXPECT_EQ(Lines(player), (Heard{"enter Key", "enter Key"}));
}

TEST_F(PhysicsWorldTest, StillFramePushesNoPoses) {
  Object& parent = scene->CreateObject("Track");
  std::vector<Object*> zones;
  for (int i = 0; i < 300; ++i) {
    // A grid of 20 columns with spacing 1 and boxes of 0.5, so no zones overlap. The first three
    // get a parent, for the last step.
    Object& z = Make("Zone" + std::to_string(i), {static_cast<float>(i % 20), static_cast<float>(i / 20)});
    if (i < 3) z.SetParent(&parent);
    Box(z, {0.5f, 0.5f}, true);
    zones.push_back(&z);
  }
  // A reference to the live counters, so the same name shows new totals after each pass.
  const PhysicsStats& stats = PhysicsWorld::Instance().Stats();
  Pass();
  EXPECT_EQ(stats.posesPushed, 300);
  Pass();
  Pass();
  EXPECT_EQ(stats.posesPushed, 300);
  zones[200]->transform.SetPosition({50, 50, 0});
  Pass();
  EXPECT_EQ(stats.posesPushed, 301);
  parent.transform.SetPosition({0, -30, 0});  // its three children follow
  Pass();
  // 300 at the start, 1 for the moved zone and 3 for the parent's children make 304. Moving does
  // not rebuild shapes, so shapesBuilt stays at 300.
  EXPECT_EQ(stats.posesPushed, 304);
  EXPECT_EQ(stats.shapesBuilt, 300);
}

// A trigger box of size 1 on Zone, under Holder under Root at the origin, and
// a probe circle at (5, 0). Each change below must reach the next pass and a
// line cast made right after it.
struct ChangeCase {
  const char* name;
  Vec3 zoneAt;  // the zone's local position from the start
  // A plain function pointer, so the lambdas in the table cannot capture; the objects a change may
  // need come in as arguments.
  void (*change)(Object& root, Object& holder, Object& zone, Object& elsewhere);
};

class PhysicsWorldChanges : public PhysicsTestBase, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PhysicsWorldChanges, ShapeIsSeenWhereItIsNowOnTheNextPass) {
  Object& root = scene->CreateObject("Root");
  Object& holder = scene->CreateObject("Holder", &root);
  Object& zone = Make("Zone", {0, 0});
  zone.SetParent(&holder);
  zone.transform.SetLocalPosition(GetParam().zoneAt);
  Box(zone, {1, 1}, true);
  Object& elsewhere = scene->CreateObject("Elsewhere");
  elsewhere.transform.SetPosition({5, 0, 0});
  Object& probe = Make("Probe", {5, 0}, true);
  Circle(probe, 0.05f, false);
  Pass();
  // The probe must be untouched at the start, or the enter below would prove nothing about the
  // change.
  ASSERT_TRUE(Lines(probe).empty());

  GetParam().change(root, holder, zone, elsewhere);
  // The zone has to be hit before the probe, which sits at its middle. The cast runs first on
  // purpose: bringing the world up to date here must not lose the enter event due in the next
  // pass.
  auto hit = Physics::Raycast({5, -3}, {0, 1}, 6.0f, Physics::AllLayers, QueryTriggers::Hit);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->GetObject(), &zone);
  Pass();
  EXPECT_EQ(Lines(probe), Heard{"enter Zone"});
}

// Reparenting keeps the local position (0, 0), so the zone lands on its new parent at x 5. A width
// of 10.5 gives a half width of 5.25, which just covers the probe.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsWorldChanges,
    ::testing::Values(
        ChangeCase{"GrandparentMoves",
                   {0, 0, 0},
                   [](Object& r, Object&, Object&, Object&) {
                     r.transform.SetPosition({5, 0, 0});
                   }},
        // (0, -5) turned by 90° anticlockwise is (5, 0).
        ChangeCase{"ParentTurns",
                   {0, -5, 0},
                   [](Object&, Object& h, Object&, Object&) { h.transform.SetLocalRotation(90); }},
        // The centre goes to 4.5 and the half width to 2.25.
        ChangeCase{"ParentScaled",
                   {1, 0, 0},
                   [](Object&, Object& h, Object&, Object&) {
                     h.transform.SetLocalScale({4.5f, 4.5f, 1});
                   }},
        ChangeCase{"Reparented", {0, 0, 0}, [](Object&, Object&, Object& z, Object& e) { z.SetParent(&e); }},
        ChangeCase{"OffsetSet",
                   {0, 0, 0},
                   [](Object&, Object&, Object& z, Object&) {
                     z.GetComponent<BoxCollider>()->SetOffset({5, 0});
                   }},
        ChangeCase{"SizeSet",
                   {0, 0, 0},
                   [](Object&, Object&, Object& z, Object&) {
                     z.GetComponent<BoxCollider>()->SetSize({10.5f, 1});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, DeactivatedAncestorTakesTheShapeOutSilentlyUntilBack) {
  Object& root = scene->CreateObject("Root");
  Object& holder = scene->CreateObject("Holder", &root);
  Object& zone = Make("Zone", {0, 0});
  zone.SetParent(&holder);
  Box(zone, {1, 1}, true);
  Object& probe = Make("Probe", {0, 0}, true);
  Circle(probe, 0.05f, false);
  Pass();
  ASSERT_EQ(Lines(probe), Heard{"enter Zone"});

  // The zone is two levels below the root and its own active flag is not touched, so the state
  // must reach it through the holder.
  root.SetActive(false);
  auto hit = Physics::Raycast({0, -3}, {0, 1}, 6.0f, Physics::AllLayers, QueryTriggers::Hit);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->GetObject(), &probe);  // the zone is out of the way at once
  Pass();
  EXPECT_EQ(Lines(probe), Heard{"enter Zone"});  // no exit: it left unseen
  root.SetActive(true);
  Pass();
  EXPECT_EQ(Lines(probe), (Heard{"enter Zone", "enter Zone"}));

  // Moved under an inactive object: gone again; the inactive object woken: back.
  Object& asleep = scene->CreateObject("Asleep");
  asleep.SetActive(false);
  // The zone itself is switched neither on nor off from here on; the new parent's state alone
  // takes it out and brings it back.
  zone.SetParent(&asleep);
  Pass();
  asleep.SetActive(true);
  Pass();
  EXPECT_EQ(Lines(probe), (Heard{"enter Zone", "enter Zone", "enter Zone"}));
}

// Checks that a pass visits only changed colliders, not all 200.
TEST_F(PhysicsWorldTest, ShapesOfAnUntouchedFrameAreNotLookedAt) {
  std::vector<Collider*> zones;
  for (int i = 0; i < 200; ++i)
    zones.push_back(&Box(Make("Zone" + std::to_string(i), {2.0f * i, 0}), {1, 1}, true));
  Pass();
  const PhysicsStats& stats = PhysicsWorld::Instance().Stats();
  // Copied as a number, because stats is a reference and moves on with the passes.
  long looked = stats.collidersSynced;
  Pass();
  EXPECT_EQ(stats.collidersSynced, looked);
  zones[7]->SetEnabled(false);
  zones[150]->GetObject().transform.SetLocalScale({2, 2, 1});
  Pass();
  // One collider was disabled and one scaled; each counts once, the other 198 not at all.
  EXPECT_EQ(stats.collidersSynced, looked + 2);
}
