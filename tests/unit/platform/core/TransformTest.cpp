/*
 * Checks that positions, rotations, scales and the active state of an object follow from its own
 * local values and those of its parents, and that handles notice when their object is gone. The
 * scenes are built directly, without the scene manager or any frames. Several tests read a derived
 * value, change something further up and read again, because a stale stored result shows only on
 * the second read.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace {
// A quarter turn goes through sine and cosine, which leave small rounding errors, so the parts are
// compared within a tolerance.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Transform, WorldValuesComeThroughTheParents) {
  Scene s("T");
  Object& parent = s.CreateObject("P");
  Object& child = s.CreateObject("C", &parent);
  parent.transform.SetLocalPosition({1, 2, 0});
  parent.transform.SetLocalRotation(90);
  parent.transform.SetLocalScale({2, 2, 1});
  child.transform.SetLocalPosition({1, 0, 3});
  // The child's (1, 0, 3) is scaled to (2, 0, 3), turned to (0, 2, 3) and moved by (1, 2, 0),
  // which gives (1, 4, 3). Another order of these steps gives another point.
  ExpectNear(child.transform.GetPosition(), {1, 4, 3});
  EXPECT_FLOAT_EQ(child.transform.GetRotation(), 90);
  ExpectNear(child.transform.GetLossyScale(), {2, 2, 1});

  // Setting a world position has to work back through the parent's move, turn and scale to find
  // the local one.
  child.transform.SetPosition({0, 0, 0});
  ExpectNear(child.transform.GetPosition(), {0, 0, 0});
  ExpectNear(parent.transform.InverseTransformPoint(parent.transform.TransformPoint({3, -1, 0})), {3, -1, 0});
}

TEST(Transform, ReparentingKeepsWorldPoseOnRequest) {
  Scene s("T");
  Object& a = s.CreateObject("A");
  Object& b = s.CreateObject("B");
  a.transform.SetLocalPosition({5, 0, 0});
  b.transform.SetLocalPosition({1, 1, 0});
  // With true the world position stays and the local one is worked out anew: (1, 1, 0) minus the
  // parent's (5, 0, 0) is (-4, 1, 0).
  b.SetParent(&a, true);
  ExpectNear(b.transform.GetPosition(), {1, 1, 0});
  ExpectNear(b.transform.GetLocalPosition(), {-4, 1, 0});
}

TEST(Transform, RotateAroundAPoint) {
  Scene s("T");
  Object& o = s.CreateObject("O");
  o.transform.SetPosition({1, 0, 0});
  // The object circles the point and turns by the same angle itself, so both position and rotation
  // change.
  o.transform.RotateAround({0, 0, 0}, 90);
  ExpectNear(o.transform.GetPosition(), {0, 1, 0});
  EXPECT_FLOAT_EQ(o.transform.GetRotation(), 90);
}

// World values are kept between changes; every kind of change above must still reach them.
TEST(Transform, KeptWorldValuesFollowChangesAbove) {
  Scene s("T");
  Object& top = s.CreateObject("Top");
  Object& mid = s.CreateObject("Mid", &top);
  Object& leaf = s.CreateObject("Leaf", &mid);
  leaf.transform.SetLocalPosition({1, 0, 0});
  // This read matters: it gives the world values a chance to be stored before the next change has
  // to replace them. The reads between the later changes do the same.
  ExpectNear(leaf.transform.GetPosition(), {1, 0, 0});

  top.transform.SetLocalPosition({0, 5, 0});
  ExpectNear(leaf.transform.GetPosition(), {1, 5, 0});
  mid.transform.SetLocalRotation(90);  // (1, 0) turns to (0, 1)
  ExpectNear(leaf.transform.GetPosition(), {0, 6, 0});
  EXPECT_FLOAT_EQ(leaf.transform.GetRotation(), 90);
  top.transform.SetLocalScale({3, 3, 1});  // the turned (0, 1) becomes (0, 3)
  ExpectNear(leaf.transform.GetPosition(), {0, 8, 0});
  ExpectNear(leaf.transform.GetLossyScale(), {3, 3, 1});
  Object& other = s.CreateObject("Other");
  other.transform.SetLocalPosition({-2, 0, 0});
  // Without the second argument the local pose is kept. The turned (0, 1) is now added to (-2, 0),
  // and the scale of 3 from the old parent is gone.
  mid.SetParent(&other);
  ExpectNear(leaf.transform.GetPosition(), {-2, 1, 0});
  ExpectNear(leaf.transform.GetLossyScale(), {1, 1, 1});
}

// Activity is kept per object too: a change anywhere above reaches every object below.
TEST(Transform, ActivityFollowsParentsAndNewParents) {
  Scene s("T");
  Object& top = s.CreateObject("Top");
  Object& mid = s.CreateObject("Mid", &top);
  Object& leaf = s.CreateObject("Leaf", &mid);
  top.SetActive(false);
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  // Switched off while already inactive through its parent, the object must still remember its own
  // flag.
  mid.SetActive(false);
  top.SetActive(true);
  EXPECT_FALSE(leaf.ActiveInHierarchy());  // its own parent is still off
  mid.SetActive(true);
  EXPECT_TRUE(leaf.ActiveInHierarchy());

  Object& off = s.CreateObject("Off");
  off.SetActive(false);
  mid.SetParent(&off);
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  // A null parent makes it a root again, so nothing above can hold it inactive.
  mid.SetParent(nullptr);
  EXPECT_TRUE(leaf.ActiveInHierarchy());
  // Being marked for removal counts as inactive at once, also for the objects below, before
  // anything is flushed.
  s.Destroy(mid);
  EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST(Transform, ParentChangeMarksChildPoseChanged) {
  Scene s("T");
  Object& parent = s.CreateObject("P");
  Object& child = s.CreateObject("C", &parent);
  // Only a difference is checked, not a step of one, so the version may rise by any amount.
  unsigned before = child.transform.PoseVersion();
  parent.transform.SetLocalPosition({0, 1, 0});
  EXPECT_NE(child.transform.PoseVersion(), before);
}
}  // namespace

#include "platform/core/ObjectHandle.h"

namespace {
TEST(ObjectHandle, AnswersNullOnceTheObjectIsMarkedOrFreed) {
  auto scene = std::make_unique<Scene>("T");
  Object& o = scene->CreateObject("Sign");
  ObjectHandle handle(&o);
  // Kept as a bare address to ask about after the object is freed; it must not be dereferenced
  // then.
  const Transform* t = &o.transform;
  EXPECT_EQ(handle.Get(), &o);
  EXPECT_TRUE(Object::Exists(t));
  scene->Destroy(o);
  EXPECT_EQ(handle.Get(), nullptr);  // marked: gone for the game at once
  scene->FlushDestroyed();
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_FALSE(Object::Exists(t));
  Object& other = scene->CreateObject("Other");  // may reuse the address
  // The old handle must stay null even if the new object sits at the same address, so comparing
  // addresses alone would not be enough.
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(ObjectHandle(&other));
}
}  // namespace
