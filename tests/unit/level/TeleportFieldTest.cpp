/*
 * Runs plates from a loaded scene and checks target cycling, the base colour, movement along a
 * track and shadows. Each Load gives fresh plates, and fields or settings are changed before the
 * frames that should show them. Settings and the time scale are shared beyond one test, so they
 * are put back around each.
 */
#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "effects/ShadowObject.h"
#include "level/TeleportField.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"

// "Plate" cycles through TargetA, TargetB, TargetC every 3 s with red, green
// and blue; "Single" has one target and no cycle.
class TeleportFieldTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSettings::ResetState();
    Load("TeleportFieldCycle");
  }
  void TearDown() override {
    GameSettings::ResetState();
    // Restored even if a test leaves it at 0, or later tests would stand still.
    Time::timeScale = 1.0f;
    SceneTest::TearDown();
  }
  TeleportField& Field(const char* name) { return *Find(name)->GetComponent<TeleportField>(); }
  static Color Tint(const TeleportField& f) { return f.GetObject().GetComponent<SpriteRenderer>()->color; }
  static std::string TargetName(const TeleportField& f) { return f.CurrentTarget()->name; }
};

TEST_F(TeleportFieldTest, ThreeTargetsCycleOnPlainTimeWhateverTheGameSpeed) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  struct Check {
    float at;  // seconds since the first frame
    int counter;
    const char* target;
    Color tint;
  } checks[] = {{2.9f, 0, "TargetA", Color{}}, {3.1f, 1, "TargetB", green}, {5.9f, 1, "TargetB", green},
                {6.1f, 2, "TargetC", blue},    {9.2f, 0, "TargetA", red},   {12.3f, 1, "TargetB", green}};
  // Changes fall at 3, 6, 9 and 12 s, and the checks keep at least 0.1 s away from them. The third
  // change wraps the counter from 2 to 0. Red first shows then: at 2.9 s the plate still has its
  // plain Color{}.
  for (float gameSpeed : {1.0f, 0.5f}) {
    SCOPED_TRACE(gameSpeed);
    // A fresh scene restarts counter and timer for the second game speed.
    Load("TeleportFieldCycle");
    GameSettings::gameSpeed = gameSpeed;
    TeleportField& f = Field("Plate");
    float elapsed = 0.0f;
    for (const Check& c : checks) {
      // Times in the table count from the start, so only the difference is run, such as 3.1 - 2.9
      // = 0.2 s.
      RunSeconds(c.at - elapsed);
      elapsed = c.at;
      EXPECT_EQ(f.counter, c.counter) << "at " << c.at << " s";
      EXPECT_EQ(TargetName(f), c.target) << "at " << c.at << " s";
      EXPECT_EQ(Tint(f), c.tint) << "at " << c.at << " s";
    }
    // The period itself must survive the cycling.
    EXPECT_FLOAT_EQ(f.origTimer, 3.0f);
  }
}

TEST_F(TeleportFieldTest, PauseHaltsTheCycle) {
  TeleportField& f = Field("Plate");
  RunSeconds(2.0f);
  Time::timeScale = 0.0f;
  RunSeconds(5.0f);
  EXPECT_EQ(f.counter, 0);
  Time::timeScale = 1.0f;
  // 2 s before the pause and 1.1 s after it make 3.1 s, just past the 3 s period; the paused 5 s
  // add nothing.
  RunSeconds(1.1f);
  EXPECT_EQ(f.counter, 1);
}

TEST_F(TeleportFieldTest, WithoutTargetsToCycleItKeepsItsTargetAndColour) {
  TeleportField& f = Field("Single");
  Color own = Tint(f);
  RunSeconds(10.0f);
  EXPECT_EQ(TargetName(f), "TargetB");
  EXPECT_EQ(f.counter, 0);
  EXPECT_EQ(Tint(f), own);
}

TEST_F(TeleportFieldTest, SetUpColoursTheBasePlate) {
  RunFrames(1);
  EXPECT_EQ(Find("Plate/Base")->GetComponent<SpriteRenderer>()->color,
            (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
}

TEST_F(TeleportFieldTest, MovingPlateStartsTowardsTheLowerEndAsASignDoesAndGetsSignMarkers) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    Load("TeleportFieldCycle");
    TeleportField& f = Field("Single");
    f.moveSpeed = 1.0f;
    f.pos1 = 1.0f;
    f.pos2 = 2.0f;
    f.right = right;
    f.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    RunFrames(6);
    float x = f.GetTransform().GetPosition().x;
    // With right set, the plate first moves to negative x.
    EXPECT_GT(right ? -x : x, 0.0f);
    int markers = 0;
    for (auto& o : SceneManager::Instance().Active().Objects()) {
      Vec3 p = o->transform.GetPosition();
      if (o->name == "TeleporterTrackMarker") {
        ++markers;
        EXPECT_FLOAT_EQ(p.z, 1.0f + TeleportField::kMarkerDepth);
        EXPECT_EQ(o->transform.GetLocalScale(), Vec3(0.5f, 0.5f, 1.0f));
        EXPECT_FLOAT_EQ(o->transform.GetRotation(), p.x < 0 ? 90.0f : 270.0f);
      }
      if (o->name == "TeleporterTrackLine") {
        // The ends are 1 and -2, so the line is centred on (1 - 2) / 2 = -0.5 and scaled to (3 -
        // 0.5) * 100 = 250.
        EXPECT_FLOAT_EQ(p.x, -0.5f);
        EXPECT_EQ(o->transform.GetLocalScale(), Vec3(0.5f, (3.0f - 0.5f) * 100.0f, 1.0f));
      }
    }
    EXPECT_EQ(markers, 2);
  }
}

TEST_F(TeleportFieldTest, ShadowFollowsOnlyAMovingPlate) {
  GameSettings::shadow = true;
  Field("Single").moveSpeed = 1.0f;
  Field("Single").pos1 = Field("Single").pos2 = 1.0f;
  RunFrames(30);
  for (const char* name : {"Single", "Plate"}) {
    const TeleportField& f = Field(name);
    ASSERT_NE(f.Shadow(), nullptr) << name;
    Object* s = &f.Shadow()->GetObject();
    Vec3 p = f.GetTransform().GetPosition();
    EXPECT_NEAR(s->transform.GetPosition().x, p.x - TeleportField::kShadowDis, 1e-5f) << name;
    EXPECT_EQ(s->transform.GetPosition().z, 10.0f);
    // Both plates have a shadow at the same offset; the flag depends on the move speed.
    EXPECT_EQ(f.Shadow()->movement, f.moveSpeed > 0.0f);
  }
}
