/*
 * Checks when a barrier opens and how it disappears. Keys are plain objects known by their tag, so
 * a test collects one by changing its tag and then steps a frame. When no matching key is left, an
 * ordinary barrier turns transparent, waits, plays its vanish sound and is removed, while one
 * armed from its inactive state goes without a sound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ElementFixture.h"
#include "level/BarrierControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

class BarrierControlTest : public ElementFixture {
 protected:
  static Object& Key(const char* tag) {
    Object& o = SceneManager::Instance().Active().CreateObject(std::string("Key ") + tag);
    o.tag = tag;
    return o;
  }
  BarrierControl& MakeBarrier(const std::string& templ = "barrier") {
    BarrierControl& b = Make<BarrierControl>(templ);
    // The name lets Gone look the barrier up after its removal, when the reference may no longer
    // be used.
    b.GetObject().name = "Gate";
    return b;
  }
};

TEST_F(BarrierControlTest, OpensOnlyOnceNoKeyOfItsKindIsLeft) {
  using T = BarrierControl::Type;
  // All waits for the tag Key alone, so KeyP1 and KeyP2 leave it open. Player1 and Player2 wait
  // for their own tag, and Player2 is also shown to wait for Key.
  struct Case {
    T type;
    std::vector<const char*> keys;
    bool open;
  } cases[] = {
      {T::All, {"KeyP1", "KeyP2"}, true}, {T::All, {"Key"}, false},       {T::Player1, {"KeyP1"}, false},
      {T::Player1, {"KeyP2"}, true},      {T::Player2, {"KeyP2"}, false}, {T::Player2, {"Key"}, false},
      {T::Player2, {"KeyP1"}, true},
  };
  BarrierControl& b = MakeBarrier();
  for (const Case& c : cases) {
    std::vector<Object*> keys;
    for (const char* tag : c.keys) keys.push_back(&Key(tag));
    b.type = c.type;
    EXPECT_EQ(b.IsOpen(), c.open) << "type " << static_cast<int>(c.type) << ", first key " << c.keys[0];
    for (Object* k : keys) k->GetScene().Destroy(*k);
    // The destroyed keys must have left the scene before the next case counts its own. Seven such
    // steps make 0.07 s, less than the delay before the vanish sound, so the barrier outlasts the
    // table.
    Step(0.01f);
  }
}

TEST_F(BarrierControlTest, Player1BarrierWaitsForTheSharedAndItsOwnKey) {
  Object& shared = Key("Key");
  Object& own = Key("KeyP1");
  BarrierControl& b = MakeBarrier("barrier_p1");
  Step(0.01f, 2);
  EXPECT_FALSE(Gone("Gate"));
  shared.tag = "Untagged";  // collected
  Step(0.01f);
  EXPECT_FALSE(Gone("Gate"));
  EXPECT_EQ(Tint(b).a, 1.0f);
  own.tag = "Untagged";
  Step(0.01f);
  EXPECT_EQ(Tint(b).a, 0.0f);
  // The collider goes off in the same frame as the tint, while the barrier's object still exists.
  EXPECT_FALSE(b.GetComponent<Collider>()->Enabled());
}

TEST_F(BarrierControlTest, InactiveBarrierIsFaintUntilArmedAndThenVanishesSilently) {
  Object& key = Key("Key");
  BarrierControl& b = MakeBarrier("barrier_inactive");
  Step(0.01f);
  EXPECT_FLOAT_EQ(Tint(b).a, 0.2f);
  EXPECT_EQ(b.animationSpeed, 0.0f);
  EXPECT_FALSE(b.canPlaySFX);
  b.activated = true;  // the character left it: from now on it is deadly
  // CheckState applies the flag at once, without a frame between: alpha goes from 0.2 to 1 and the
  // animation speed from 0 to 1.
  b.CheckState();
  EXPECT_EQ(Tint(b).a, 1.0f);
  EXPECT_EQ(b.animationSpeed, 1.0f);
  Step(0.01f, 3);
  EXPECT_FALSE(Gone("Gate"));
  ASSERT_NE(b.sourceVanish, nullptr);
  // Read before the key is collected, because the sound source is gone along with the barrier
  // after the next step.
  int plays = b.sourceVanish->PlayCount();
  key.tag = "Untagged";
  Step(0.01f);  // removed at the end of the frame that opens it, before any sound
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(Gone("Gate"));
}

TEST_F(BarrierControlTest, VanishSoundStartsAfterADelayAndTheBarrierStaysUntilItEnds) {
  BarrierControl& b = MakeBarrier();
  Object& key = Key("Key");
  Step(0.01f);
  AudioSource* sound = b.sourceVanish;
  ASSERT_NE(sound, nullptr);
  key.tag = "Untagged";
  Step(0.01f);
  EXPECT_EQ(Tint(b).a, 0.0f);
  EXPECT_TRUE(b.startedTimer);
  Step(0.01f, 13);  // 0.14 s after vanishing
  EXPECT_EQ(sound->PlayCount(), 0);
  // Two more frames reach 0.16 s, so the delay must end between 0.14 and 0.16 s.
  Step(0.01f, 2);
  ASSERT_EQ(sound->PlayCount(), 1);
  EXPECT_TRUE(b.played);
  int frames = 0;
  // The limit of 600 frames, 6 s, makes a barrier that stays forever fail the test instead of
  // hanging it.
  while (!Gone("Gate") && frames < 600) {
    EXPECT_TRUE(sound->IsPlaying()) << "still there " << frames << " frames after the sound began";
    Step(0.01f);
    ++frames;
  }
  EXPECT_GT(frames, 5) << "the barrier waits for its sound";
  EXPECT_TRUE(Gone("Gate"));
}
