// Poses held back from Box2D must leave it exactly where giving every pose at
// once would: the same tree, the same contacts in the same order, touching the
// same way. A plain Box2D world that is given every pose serves as the yardstick.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

namespace {
// Box2D driven the plain way: every change handed over at once, in registry order.
class PlainWorld {
 public:
  explicit PlainWorld(std::vector<Collider*> colliders) : colliders_(std::move(colliders)) {
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
    bodies_.resize(colliders_.size(), nullptr);
    moved_.resize(colliders_.size(), true);
  }
  void Moved(size_t i) { moved_[i] = true; }
  void Sync() {
    for (size_t i = 0; i < colliders_.size(); ++i) SyncOne(i);
  }
  void Pass() {
    Sync();
    world_.Step(0.0f, 1, 1);
  }
  b2World& World() { return world_; }
  // Every shape on the line, nearest first, by collider number.
  std::vector<std::pair<size_t, float>> Cast(Vec2 from, Vec2 direction, float length) {
    struct Collect : b2RayCastCallback {
      std::vector<std::pair<size_t, float>> hits;
      float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        hits.push_back({static_cast<size_t>(f->GetUserData().pointer), fraction});
        return 1.0f;
      }
    } collect;
    float norm = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    b2Vec2 a(from.x, from.y), b(from.x + direction.x / norm * length, from.y + direction.y / norm * length);
    world_.RayCast(&collect, a, b);
    std::stable_sort(collect.hits.begin(), collect.hits.end(),
                     [](const auto& x, const auto& y) { return x.second < y.second; });
    return collect.hits;
  }

 private:
  void SyncOne(size_t i) {
    Collider& c = *colliders_[i];
    b2Body*& body = bodies_[i];
    if (!c.IsLive()) {
      if (body && body->IsEnabled()) body->SetEnabled(false);
      return;
    }
    bool push = moved_[i];
    if (!body) {
      b2BodyDef def;
      def.type = c.GetObject().GetComponent<Rigidbody>() ? b2_dynamicBody : b2_staticBody;
      def.fixedRotation = true;
      def.allowSleep = false;
      body = world_.CreateBody(&def);
      AddFixture(c, *body, i);
      push = true;
    } else if (!body->IsEnabled()) {
      body->SetEnabled(true);
      push = true;
    }
    if (body->GetFixtureList()->IsSensor() != c.IsTrigger()) {
      body->DestroyFixture(body->GetFixtureList());
      AddFixture(c, *body, i);
      push = true;
    }
    if (!push) return;
    const Transform& t = c.GetTransform();
    Vec3 p = t.GetPosition();
    body->SetTransform(b2Vec2(p.x, p.y), t.GetRotation() * Mathf::Deg2Rad);
    moved_[i] = false;
  }

  static void AddFixture(const Collider& c, b2Body& body, size_t i) {
    ColliderShape shape;
    c.BuildShape(c.GetTransform().GetLossyScale(), shape);
    b2FixtureDef fixture;
    fixture.shape = &shape.Get();
    fixture.isSensor = c.IsTrigger();
    fixture.density = 0.0f;
    fixture.friction = 0.0f;
    fixture.userData.pointer = i + 1;
    body.CreateFixture(&fixture);
  }

  b2World world_{b2Vec2(0.0f, 0.0f)};
  std::vector<Collider*> colliders_;
  std::vector<b2Body*> bodies_;
  std::vector<bool> moved_;
};

struct ContactState {
  size_t a, b;
  bool touching;
  bool operator==(const ContactState&) const = default;
};

// The world's contacts in list order (the order Box2D reports them in), by collider number.
std::vector<ContactState> Contacts(b2World& world, const std::function<size_t(b2Fixture*)>& number) {
  std::vector<ContactState> out;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
    out.push_back({number(c->GetFixtureA()), number(c->GetFixtureB()), c->IsTouching()});
  return out;
}

// Every fixture's box in the broad-phase tree, by collider number.
std::map<size_t, std::array<float, 4>> TreeBoxes(b2World& world,
                                                 const std::function<size_t(b2Fixture*)>& number) {
  std::map<size_t, std::array<float, 4>> out;
  const b2BroadPhase& tree = world.GetContactManager().m_broadPhase;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;
    b2Fixture* f = b->GetFixtureList();
    const b2AABB& box = tree.GetFatAABB(HeldPoses::ProxyOf(*f));
    out[number(f)] = {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
  }
  return out;
}
}  // namespace

class HeldPosesTest : public PhysicsTestBase {};

TEST_F(HeldPosesTest, WorldMatchesOneGivenEveryPoseAtOnce) {
  // A grid of signs and zones (boxes of several sizes, bars, offsets, circles,
  // a few solid ones, a row carried by a turning parent) that shuttle and turn a
  // little, some now and then a lot, and two moving bodies that cross them.
  Object& carrier = scene->CreateObject("Carrier");
  std::vector<Object*> objects;
  std::vector<Collider*> colliders;
  for (int i = 0; i < 120; ++i) {
    Object& o = Make("Sign" + std::to_string(i), {static_cast<float>(i % 12), static_cast<float>(i / 12)});
    if (i >= 108) o.SetParent(&carrier);
    Collider* c;
    if (i % 7 == 3) {
      CircleCollider& circle = Circle(o, 0.2f + 0.05f * (i % 4), true);
      circle.SetOffset({0.1f, -0.15f});
      c = &circle;
    } else if (i % 9 == 4) {  // a long bar: its box shrinks a lot as it turns
      c = &Box(o, {1.6f, 0.1f}, true);
    } else {
      BoxCollider& box = Box(o, {0.3f + 0.1f * (i % 6), 0.4f + 0.15f * (i % 3)}, i % 11 != 5);
      if (i % 5 == 1) box.SetOffset({0.2f, 0.05f});
      c = &box;
    }
    objects.push_back(&o);
    colliders.push_back(c);
  }
  Object& runner = Make("Runner", {-1, -1}, true);
  colliders.push_back(&Circle(runner, 0.15f, false));
  Object& bullet = Make("Bullet", {12, 0}, true);
  colliders.push_back(&Box(bullet, {0.3f, 0.2f}, true));
  objects.push_back(&runner);
  objects.push_back(&bullet);

  PlainWorld plain(colliders);
  std::map<const Collider*, size_t> numbers;
  for (size_t i = 0; i < colliders.size(); ++i) numbers[colliders[i]] = i + 1;
  auto number = [&](b2Fixture* f) {
    return numbers.at(reinterpret_cast<const Collider*>(f->GetUserData().pointer));
  };
  auto plainNumber = [](b2Fixture* f) { return static_cast<size_t>(f->GetUserData().pointer); };

  b2World& world = PhysicsWorld::Instance().World();
  int touching = 0, treeMoves = 0;
  std::map<size_t, std::array<float, 4>> lastBoxes;
  for (int frame = 0; frame < 400; ++frame) {
    float t = static_cast<float>(frame);
    for (size_t i = 0; i < 120; ++i) {
      if (frame % 10 != 0 && (i + static_cast<size_t>(frame)) % 8 != 0) continue;
      Transform& tr = objects[i]->transform;
      Vec3 home{static_cast<float>(i % 12), static_cast<float>(i / 12), 0};
      float jump = (frame + static_cast<int>(i)) % 50 == 0 ? 0.6f : 0.0f;
      Vec3 local = home + Vec3{0.12f * std::sin(0.07f * t + i) + jump, 0.05f * std::cos(0.05f * t), 0};
      if (i >= 108) local = Vec3{local.x - 6.0f, 0.0f, 0.0f};
      tr.SetLocalPosition(local);
      tr.SetLocalRotation(tr.GetLocalRotation() + 0.4f + 0.3f * static_cast<float>(i % 5));
      plain.Moved(i);
    }
    if (frame % 13 == 0) {
      carrier.transform.SetLocalPosition({6, 11 + 0.1f * std::sin(0.1f * t), 0});
      carrier.transform.SetLocalRotation(2.0f * t);
      for (size_t i = 108; i < 120; ++i) plain.Moved(i);
    }
    runner.transform.SetPosition({5.5f + 6.5f * std::sin(0.021f * t), -1 + 0.035f * t, 0});
    bullet.transform.SetPosition({12 - 0.04f * t, 4.5f + 3 * std::sin(0.03f * t), 0});
    plain.Moved(120);
    plain.Moved(121);
    if (frame % 23 == 0) colliders[(frame / 23 * 17) % 120]->SetEnabled(false);
    if (frame % 23 == 5) colliders[(frame / 23 * 17) % 120]->SetEnabled(true);
    if (frame % 19 == 11) {  // a sign that turns solid or back gets a new fixture
      Collider& c = *colliders[(frame / 19 * 29) % 120];
      c.SetTrigger(!c.IsTrigger());
    }
    if (frame % 31 == 0) {  // a line cast in mid-frame sees every body where it is now
      Vec2 from{-1, 0.3f * static_cast<float>(frame % 30)}, direction{1, 0.1f};
      std::vector<std::pair<size_t, float>> hits;
      for (const RaycastHit& hit :
           Physics::RaycastAll(from, direction, 20.0f, Physics::AllLayers, QueryTriggers::Hit))
        hits.push_back({numbers.at(hit.collider), hit.fraction});
      plain.Sync();
      ASSERT_EQ(hits, plain.Cast(from, direction, 20.0f)) << "frame " << frame;
    }
    Pass();
    plain.Pass();

    ASSERT_EQ(Contacts(world, number), Contacts(plain.World(), plainNumber)) << "frame " << frame;
    std::map<size_t, std::array<float, 4>> boxes = TreeBoxes(plain.World(), plainNumber);
    ASSERT_EQ(TreeBoxes(world, number), boxes) << "frame " << frame;
    for (auto& [n, box] : boxes) treeMoves += lastBoxes.count(n) && lastBoxes[n] != box;
    lastBoxes = boxes;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
  }
  // The run meant something: most poses were held, yet proxies moved in the tree and bodies touched.
  const PhysicsStats& stats = PhysicsWorld::Instance().Stats();
  EXPECT_GT(stats.posesHeld, stats.posesPushed / 2);
  EXPECT_GT(treeMoves, 200);
  EXPECT_GT(touching, 100);
}
