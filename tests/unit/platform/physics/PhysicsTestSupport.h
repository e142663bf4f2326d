/*
 * Shared fixture for the physics tests: it builds objects with shapes in a scene, steps the world,
 * and records the contacts each object hears. Make gives an object a ContactLog, Box and Circle
 * add the shape, Pass runs one step, and Lines reads the log back. The physics world is a single
 * shared instance, so it is reset around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// Writes every contact it hears as "enter B", "exit B" or "hit B".
class ContactLog : public Component {
 public:
  std::vector<std::string> lines;
  // Kept to compare identity; a pointer here dangles once its collider is removed.
  std::vector<Collider*> others;
  std::vector<Collision> hits;
  Object* destroyOnContact = nullptr;  // a handler that removes an object mid-delivery
  Scene* scene = nullptr;

  void OnTriggerEnter(Collider& c) override { Note("enter", c); }
  void OnTriggerExit(Collider& c) override { Note("exit", c); }
  void OnCollisionEnter(const Collision& c) override {
    hits.push_back(c);
    Note("hit", *c.collider);
  }

 private:
  // Records first and destroys last, so the line is kept even when the handler removes its own
  // object. destroyOnContact needs scene to be set, which Make does; a log added by hand has none.
  void Note(const char* what, Collider& c) {
    lines.push_back(std::string(what) + " " + c.GetObject().name);
    others.push_back(&c);
    if (destroyOnContact) scene->Destroy(*destroyOnContact);
  }
};

// A fresh world and scene per test; the scene goes first so its colliders leave.
class PhysicsTestBase : public ::testing::Test {
 protected:
  void SetUp() override { PhysicsWorld::Instance().Reset(); }
  void TearDown() override {
    scene.reset();
    PhysicsWorld::Instance().Reset();
  }

  // With moving set, the Rigidbody is there before any shape is added. Without one, two
  // overlapping objects need not report each other.
  Object& Make(const std::string& name, Vec2 pos, bool moving = false) {
    Object& o = scene->CreateObject(name);
    o.transform.SetPosition(pos);
    if (moving) o.AddComponent<Rigidbody>();
    o.AddComponent<ContactLog>()->scene = scene.get();
    return o;
  }
  BoxCollider& Box(Object& o, Vec2 size, bool trigger) {
    auto* b = o.AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetTrigger(trigger);
    return *b;
  }
  CircleCollider& Circle(Object& o, float radius, bool trigger) {
    auto* c = o.AddComponent<CircleCollider>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    return *c;
  }
  // Only for objects from Make: one created straight from the scene has no log to dereference.
  // With several logs on an object, this reads the one Make added.
  static std::vector<std::string>& Lines(Object& o) { return o.GetComponent<ContactLog>()->lines; }
  static void Pass() { PhysicsWorld::Instance().Step(1.0f / 60.0f); }

  std::unique_ptr<Scene> scene = std::make_unique<Scene>("T");
};
