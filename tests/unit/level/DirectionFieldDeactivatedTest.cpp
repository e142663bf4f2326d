/*
 * Checks how an inactive sign is swapped for a real one. A body tagged Player is moved onto the
 * placeholder and off again, and the swap comes on leaving, not on entering. The tags Direction
 * and DirectionDeactivated tell which of the two signs exists. The tests then compare the
 * settings, mirroring and position that the new sign has taken over.
 */
#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "level/DirectionField.h"
#include "level/DirectionFieldDeactivated.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

// A placeholder and a bare "Player"-tagged body that walks through it.
class DirectionFieldDeactivatedTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    Load("SignEmpty");
    Scene& scene = SceneManager::Instance().Active();
    placeholder_ = SceneLoader::Instantiate("sign_inactive", scene, {0, 0, 1}, 0.0f)
                       .GetComponent<DirectionFieldDeactivated>();
    visitor_ = &scene.CreateObject("Visitor");
    visitor_->tag = "Player";
    visitor_->AddComponent<CircleCollider>()->SetRadius(0.3f);
    visitor_->AddComponent<Rigidbody>();
    // The visitor starts three units below the placeholder, so that contact begins only when a
    // test moves it.
    MoveVisitor({0, -3, 0});
  }
  void TearDown() override {
    GameSettings::ResetState();
    SceneTest::TearDown();
  }
  void MoveVisitor(Vec3 p) { visitor_->transform.SetPosition(p); }
  // Null while no object bears the tag Direction, which is how a test sees that the swap has not
  // happened yet.
  static DirectionField* RealSign() {
    Object* o = SceneManager::Instance().FindWithTag("Direction");
    return o ? o->GetComponent<DirectionField>() : nullptr;
  }

  // Not to be used after the visitor has left, since the swap removes the object it points into.
  DirectionFieldDeactivated* placeholder_ = nullptr;
  Object* visitor_ = nullptr;
};

TEST_F(DirectionFieldDeactivatedTest, ShowsFadedButKeepsTheFullColourInC) {
  RunFrames(1);
  EXPECT_EQ(placeholder_->GetComponent<SpriteRenderer>()->color.a, 0.25f);
  EXPECT_EQ(placeholder_->baseField->GetComponent<SpriteRenderer>()->color.a, 0.5f);
  // The fade lies on the two renderers alone, 0.25 for the sign and 0.5 for its base field; c
  // keeps alpha 1.
  EXPECT_EQ(placeholder_->c.a, 1.0f);
  EXPECT_EQ(placeholder_->s, nullptr);
}

TEST_F(DirectionFieldDeactivatedTest, EnteringAloneDoesNotActivateLeavingDoes) {
  // Set before the first frame, so the placeholder itself already starts as a sticky sign pointing
  // down, mirroring included.
  placeholder_->direction = DirectionFieldBase::Direction::Down;
  placeholder_->sticky = true;
  placeholder_->speedBoost = 1.5f;
  placeholder_->destructable = true;
  RunFrames(2);
  MoveVisitor({0.1f, 0, 0});
  RunFrames(3);
  EXPECT_FALSE(placeholder_->GetObject().IsDestroyed());
  EXPECT_EQ(RealSign(), nullptr);

  MoveVisitor({0, 3, 0});
  RunFrames(2);
  DirectionField* sign = RealSign();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(SceneManager::Instance().FindWithTag("DirectionDeactivated"), nullptr);
  EXPECT_EQ(sign->direction, DirectionFieldBase::Direction::Down);
  EXPECT_TRUE(sign->sticky);
  EXPECT_TRUE(sign->destructable);
  EXPECT_FLOAT_EQ(sign->speedBoost, 1.5f);
  // The copied sticky flag and direction make the real sign mirror itself
  // once more: the scale it took over was already mirrored by the placeholder.
  EXPECT_EQ(sign->GetTransform().GetRotation(), 270.0f);
  // Two mirrorings cancel out, 1 × -1 × -1 = 1, whereas the base field's -1 is the result of a
  // single one.
  EXPECT_EQ(sign->GetTransform().GetLocalScale().y, 1.0f);
  EXPECT_EQ(sign->baseField->transform.GetLocalScale().y, -1.0f);
}

TEST_F(DirectionFieldDeactivatedTest, MovingPlaceholderIsReplacedWhereItIs) {
  placeholder_->moveSpeed = 1.0f;
  placeholder_->pos1 = placeholder_->pos2 = 2.0f;
  RunFrames(30);  // half a unit to the left by now
  float x = placeholder_->GetTransform().GetPosition().x;
  // At 60 frames a second, 30 frames at speed 1 cover about 0.5, so -0.4 leaves some room.
  ASSERT_LT(x, -0.4f);
  MoveVisitor({x, 0, 0});
  RunFrames(1);
  // Read again because the placeholder moved on during the frame of entering; the older x would be
  // one step off in the comparisons below.
  x = placeholder_->GetTransform().GetPosition().x;
  MoveVisitor({x, 3, 0});
  RunFrames(1);  // the exit arrives before the placeholder's step of this frame
  DirectionField* sign = RealSign();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->GetTransform().GetPosition().x, x);
  // start is compared after the new sign has had a frame of its own, and against the saved x
  // rather than the sign's current position.
  RunFrames(1);
  EXPECT_EQ(sign->start.x, x);  // its track is measured from there
}
