/*
 * Moves one piece of scenery per frame by the pattern in eventType. A Step method changes a copy
 * of the position, which Update then writes back. Side and top pieces share Slide and end their
 * run through the delayed Timer call, while rising and crossing pieces clear eventStart themselves
 * at the end of their path.
 */
#include "level/Events.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {
constexpr float kRightIn = 2.47f, kRightOut = 2.8f;  // x of the side pieces, shown and waiting
constexpr float kTopIn = 3.96f, kTopOut = 4.22f;     // y of the top piece, shown and waiting
constexpr float kTopSideX = 2.365f;
constexpr float kRiseEnd = 5.35f, kRiseStart = -4.48f, kRiseHalfWidth = 1.05f;
constexpr float kCrossEnd = 2.71f;
constexpr float kCrossSpin = 400.0f;  // degrees per second, clockwise
constexpr float kHeightRange = 2.5f;
constexpr float kClearance = 0.436f;  // side pieces keep this far apart in y
}  // namespace

void Events::Fields(FieldSet<Events>& f) {
  f.Add("eventType", &Events::eventType)
      .Add("eventObject", &Events::eventObject)
      .Add("speed", &Events::speed);
  f.Add("eventStart", &Events::eventStart).Add("can", &Events::can);
}

void Events::Operations(OperationSet<Events>& o) { o.Add("Timer", &Events::Timer); }

void Events::Start() {
  Transform& t = GetTransform();
  Vec3 p = t.GetPosition();
  // The integer draw gives 0 to 4, so the first height is one of -2.5, -1.5, -0.5, 0.5 or 1.5;
  // later ones come from the whole range.
  if (eventType == 1 || eventType == 2) p.y = static_cast<float>(Random::Range(0, 5)) - kHeightRange;
  if (eventType == 3) p.x = Random::Range(-kRiseHalfWidth, kRiseHalfWidth);
  t.SetPosition(p);
  can = true;
}

void Events::Update() {
  float dt = Time::deltaTime;
  float s = speed * dt;
  Vec3 p = GetTransform().GetPosition();
  switch (eventType) {
    case 1:
      StepFromRight(p, s);
      break;
    case 2:
      StepFromLeft(p, s);
      break;
    case 3:
      StepRising(p, s);
      break;
    case 4:
      StepCrossing(p, s, dt);
      break;
    case 5:
      StepFromTop(p, s);
      break;
    default:
      return;
  }
  GetTransform().SetPosition(p);
}

void Events::Timer() { eventStart = false; }

bool Events::Slide(float& q, float in, float out, float s, bool clampOut) {
  if (eventStart) {
    // Each frame of the way in asks for the end, but can lets only the first request through, so
    // the 3 s count from the first step and not from the arrival.
    if (q > in) {
      q -= s;
      ScheduleEnd();
    }
    q = std::max(q, in);
    return false;
  }
  bool back = false;
  // With steps of 0.1 a right piece goes 2.47, 2.57, 2.67, 2.77, then 2.87 held to 2.8. Only the
  // next frame, finding it there, sets can and returns true, so callers draw a new place once per
  // run.
  if (q < out) {
    q += s;
  } else if (!can) {
    can = true;
    back = true;
  }
  if (clampOut) q = std::min(q, out);
  return back;
}

void Events::StepFromRight(Vec3& p, float s) {
  if (Slide(p.x, kRightIn, kRightOut, s, true)) p.y = Random::Range(-kHeightRange, kHeightRange);
}

// The mirror of the right piece: the slide runs on -x.
void Events::StepFromLeft(Vec3& p, float s) {
  // A piece waiting at x -2.8 enters the slide as 2.8, comes down to 2.47 and is written back as
  // -2.47.
  float q = -p.x;
  bool back = Slide(q, kRightIn, kRightOut, s, true);
  p.x = -q;
  if (back) p.y = HeightAwayFrom("Event4");
}

void Events::StepRising(Vec3& p, float s) {
  if (!eventStart) return;
  if (p.y < kRiseEnd) {
    p.y += s;
    return;
  }
  // Reached on the frame after the one that passed kRiseEnd: the piece returns to the bottom with
  // a new x and waits for its next start.
  eventStart = false;
  p.x = Random::Range(-kRiseHalfWidth, kRiseHalfWidth);
  p.y = kRiseStart;
}

void Events::StepCrossing(Vec3& p, float s, float dt) {
  if (!eventStart) return;
  Transform& t = GetTransform();
  p.x += s;
  // The rotation goes straight to the transform, since p carries only the position back to Update.
  t.SetLocalRotation(t.GetLocalRotation() - kCrossSpin * dt);
  if (p.x > kCrossEnd) {
    p.x = -kCrossEnd;
    p.y = HeightAwayFrom("Event2");
    t.SetLocalRotation(90.0f);
    eventStart = false;
  }
}

// The top piece is not held at its waiting height until a run has ended there.
void Events::StepFromTop(Vec3& p, float s) {
  if (!Slide(p.y, kTopIn, kTopOut, s, false)) return;
  // Happens once per return: a coin toss picks the side for the next run, and setting the height
  // removes the overshoot of the unclamped slide.
  p.x = Random::Range(0, 2) == 0 ? kTopSideX : -kTopSideX;
  p.y = kTopOut;
}

void Events::ScheduleEnd() {
  if (!can) return;
  Invoke("Timer", kEndDelay);
  can = false;
}

float Events::HeightAwayFrom(const char* otherName) {
  Object* other = SceneManager::Instance().Find(otherName);
  float y = Random::Range(-kHeightRange, kHeightRange);
  if (!other) return y;
  // The barred band is at most 0.872 high within a range of 5, so more than four draws in five
  // pass and the loop ends quickly.
  float otherY = other->transform.GetPosition().y;
  while (std::fabs(y - otherY) < kClearance) y = Random::Range(-kHeightRange, kHeightRange);
  return y;
}
