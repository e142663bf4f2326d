/*
 * Swings a light's outer radius between two sizes and moves the object to and fro around the place
 * where it stood in Start. Update feeds both motions the same frame time, but each keeps its own
 * direction flag, so the two cycles run independently.
 */
#include "effects/LIghtObject.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/PointLight2D.h"

void LIghtObject::Fields(FieldSet<LIghtObject>& f) {
  f.Add("light", &LIghtObject::light)
      .Add("minSize", &LIghtObject::minSize)
      .Add("maxSize", &LIghtObject::maxSize);
  f.Add("scalingSpeed", &LIghtObject::scalingSpeed).Add("moveSpeed", &LIghtObject::moveSpeed);
  f.Add("pos1", &LIghtObject::pos1).Add("pos2", &LIghtObject::pos2);
  f.Add("isMovingHor", &LIghtObject::isMovingHor).Add("move1", &LIghtObject::move1);
  f.Runtime("isUpscaling", &LIghtObject::isUpscaling).Runtime("startPos", &LIghtObject::startPos);
}

void LIghtObject::Start() {
  Vec3 p = GetTransform().GetPosition();
  // Both drift limits are measured from this coordinate, so it has to be stored before the first
  // Drift moves the object.
  startPos = isMovingHor ? p.x : p.y;
}

void LIghtObject::Update() {
  float dt = Time::deltaTime;
  Pulse(dt);
  if (moveSpeed > 0.0f) Drift(dt);
}

// The frame that finds a limit turns the swing round and holds the radius there.
void LIghtObject::Pulse(float dt) {
  PointLight2D* l = light.get();
  if (!l) return;
  float& r = l->outerRadius;
  if (isUpscaling) {
    // With maxSize 2, a radius of 1.95 and a step of 0.1 give 2.05, cut to 2 below. The next frame
    // no longer finds r < maxSize and flips the flag, and the frame after that starts shrinking.
    if (r < maxSize)
      r += scalingSpeed * dt;
    else
      isUpscaling = false;
    r = std::min(r, maxSize);
  } else {
    if (r > minSize)
      r -= scalingSpeed * dt;
    else
      isUpscaling = true;
    r = std::max(r, minSize);
  }
}

// A step may pass the limit; the next frame pulls it back to the limit and turns.
void LIghtObject::Drift(float dt) {
  Transform& t = GetTransform();
  Vec3 p = t.GetPosition();
  // Refers into the local copy p, so the object itself moves only at SetPosition below.
  float& c = isMovingHor ? p.x : p.y;
  if (move1) {
    // With startPos 5 and pos2 2 the limit is 7: from 6.9 a step of 0.2 reaches 7.1, the next
    // frame sets 7 and turns.
    if (c < startPos + pos2) {
      c += moveSpeed * dt;
    } else {
      c = std::min(c, startPos + pos2);
      move1 = false;
    }
  } else {
    if (c > startPos - pos1) {
      c -= moveSpeed * dt;
    } else {
      // The mirror case: with startPos 5 and pos1 3 the turn comes at 2.
      c = std::max(c, startPos - pos1);
      move1 = true;
    }
  }
  t.SetPosition(p);
}
