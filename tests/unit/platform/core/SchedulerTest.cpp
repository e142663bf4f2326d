/*
 * Checks delayed and repeating calls by name on a component, measured in frames of one sixtieth of
 * a second. The fixture puts one recorder into a fresh scene, and the tests make requests on it,
 * step frames and read its call counter.
 */
#include "platform/core/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"

namespace {
class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCore();
    RegisterRecorder();
    recorder = SceneManager::Instance().Active().CreateObject("R").AddComponent<Recorder>();
  }
  void TearDown() override { ResetCore(); }
  // Gives the number of the first frame, counted from 1, after which the recorder has fired, or -1
  // if it never did. It needs the counter to be 0 when called.
  int FramesUntilFired(int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      RunCoreFrame();
      if (recorder->fired) return i;
    }
    return -1;
  }
  Recorder* recorder = nullptr;
};

TEST_F(SchedulerTest, DelayCountsGameTime) {
  recorder->Invoke("Fire", 0.6f);
  EXPECT_EQ(FramesUntilFired(100), 36);  // 0.6 s at 60 frames a second
}

TEST_F(SchedulerTest, NothingRunsAtTimeScaleZero) {
  recorder->Invoke("Fire", 0.1f);
  // Sixty frames pass here without game time moving, so the request keeps its full 0.1 s and needs
  // 6 more frames once the scale is 1 again.
  Time::timeScale = 0.0f;
  EXPECT_EQ(FramesUntilFired(60), -1);
  Time::timeScale = 1.0f;
  EXPECT_EQ(FramesUntilFired(60), 6);
}

TEST_F(SchedulerTest, CancelByNameKeepsTheOthers) {
  recorder->Invoke("Fire", 0.1f);
  recorder->Invoke("Other", 0.1f);
  recorder->CancelInvoke("Other");
  EXPECT_TRUE(recorder->IsInvoking("Fire"));
  EXPECT_FALSE(recorder->IsInvoking("Other"));
  // Without a name, whatever is still waiting on the component is cancelled.
  recorder->CancelInvoke();
  EXPECT_FALSE(recorder->IsInvoking("Fire"));
  EXPECT_EQ(FramesUntilFired(30), -1);
}

TEST_F(SchedulerTest, RepeatingRunsEveryInterval) {
  recorder->InvokeRepeating("Fire", 0.5f, 0.5f);
  for (int i = 0; i < 90; ++i) RunCoreFrame();  // 1.5 s
  // The calls fall due at 0.5, 1.0 and 1.5 s.
  EXPECT_EQ(recorder->fired, 3);
}

TEST_F(SchedulerTest, UnregisteredNameIsAnError) {
  // The misspelled name is not among the operations the recorder registers, and it is refused at
  // the call, not when the delay runs out.
  EXPECT_THROW(recorder->Invoke("Fier", 1.0f), std::invalid_argument);
  EXPECT_THROW(recorder->CancelInvoke("Fier"), std::invalid_argument);
}

TEST_F(SchedulerTest, RemovedObjectsRequestsAreDropped) {
  recorder->Invoke("Fire", 0.05f);
  recorder->GetObject().GetScene().Destroy(recorder->GetObject());
  // One frame is about 0.017 s, less than the 0.05 s delay, so the count reaches 0 by dropping the
  // request and not by running it.
  RunCoreFrame();
  EXPECT_EQ(Scheduler::Instance().Count(), 0u);
}
}  // namespace
