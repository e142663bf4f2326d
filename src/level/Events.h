#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

// A piece of scenery that enters the view when its starter says so: it slides
// in from an edge, waits and slides out again, or crosses the view, in one of
// five patterns. It runs on the plain clock, not slowed by slow motion.
class Events : public Component {
 public:
  int eventType = 0;        // 1 from the right, 2 from the left, 3 rising, 4 crossing, 5 from the top
  ObjectRef eventObject;    // kept for content
  float speed = 0.0f;       // units per second
  bool eventStart = false;  // the event is running
  bool can = false;         // ready for the next run; guards the one scheduling of a run's end

  static constexpr float kEndDelay = 3.0f;  // seconds from a run's start to its way back

  static void Fields(FieldSet<Events>& f);
  static void Operations(OperationSet<Events>& o);

  void Start() override;
  void Update() override;

  // The run is over: the piece goes back.
  void Timer();

 private:
  void StepFromRight(Vec3& p, float s);
  void StepFromLeft(Vec3& p, float s);
  void StepFromTop(Vec3& p, float s);
  // The slide of the side and top pieces on one axis, mirrored so that `in` < `out`:
  // in while the run lasts, back out after it. True once back out, ready again.
  bool Slide(float& q, float in, float out, float s, bool clampOut);
  void StepRising(Vec3& p, float s);
  void StepCrossing(Vec3& p, float s, float dt);
  void ScheduleEnd();
  // A random height in -2.5..2.5 that keeps clear of the named event's height.
  static float HeightAwayFrom(const char* otherName);
};
