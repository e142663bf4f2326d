/*
 * Builds scenes from JSON text and checks that the registered physics components take their fields
 * from it, and that an unknown field is rejected.
 */
#include <nlohmann/json.hpp>

#include "PhysicsTestSupport.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneLoader.h"
#include "platform/physics/PhysicsComponents.h"

class PhysicsComponents : public PhysicsTestBase {
 protected:
  // The world must be reset and the component types registered before a scene is built; with both
  // tests in one process the registration is repeated.
  void SetUp() override {
    PhysicsTestBase::SetUp();
    RegisterPhysicsComponents();
  }
};

TEST_F(PhysicsComponents, SceneFileBuildsShapesAndBodies) {
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Player", "collider": {"shape": "circle", "radius": 0.3, "offset": [0, 0.1]},
     "body": {"velocity": [0, 2]}},
    {"name": "Sign", "collider": {"shape": "box", "size": [2, 1], "isTrigger": true, "enabled": false}}
  ]})");
  SceneLoader::BuildFromJson(doc, "test.json", *scene);
  for (auto& o : scene->Objects()) o->FinishBuilding();
  // The "shape" value selects the component class: "circle" gives a CircleCollider, "box" a
  // BoxCollider.
  auto* circle = scene->Find("Player")->GetComponent<CircleCollider>();
  ASSERT_TRUE(circle);
  EXPECT_FLOAT_EQ(circle->Radius(), 0.3f);
  EXPECT_EQ(circle->Offset(), Vec2(0, 0.1f));
  EXPECT_EQ(scene->Find("Player")->GetComponent<Rigidbody>()->velocity, Vec2(0, 2));
  auto* box = scene->Find("Sign")->GetComponent<BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Size(), Vec2(2, 1));
  EXPECT_TRUE(box->IsTrigger());
  // A collider switched off in the file is still created and found; only its enabled flag differs.
  EXPECT_FALSE(box->Enabled());
}

TEST_F(PhysicsComponents, MisspeltShapeFieldIsAnError) {
  auto doc = nlohmann::json::parse(
      R"({"objects": [{"name": "Sign", "collider": {"shape": "box", "sise": [1, 1]}}]})");
  // "sise" must not be ignored, or the box would quietly keep a size the author of the scene never
  // chose.
  EXPECT_THROW(SceneLoader::BuildFromJson(doc, "test.json", *scene), ContentError);
}
