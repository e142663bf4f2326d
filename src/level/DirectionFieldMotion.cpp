// The per-frame part of DirectionFieldBase: rotation, spin steps, travel on
// the track, carrying the character, and the fade of a used-up sign.
#include <algorithm>

#include "level/DirectionField.h"
#include "level/DirectionFieldBase.h"
#include "level/SignRider.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"
#include "state/Tags.h"

void DirectionFieldBase::Update() {
  float dt = Time::deltaTime;
  // Turning and travel use time scaled by gameSpeed; at 0.5 a sign covers half the distance per
  // frame.
  float sdt = dt * GameSettings::gameSpeed;
  if (speedBoost == 2.0f) speedBoost = 1.5f;
  if (rotation) GetTransform().SetRotation(GetTransform().GetRotation() + spinSpeed * sdt);
  if (sticky_spin && startSpinning) Spin(sdt);
  // A sign with neither sticky_move nor swipeStickyMove is handled each frame, while the other two
  // modes wait for startMoving.
  if (!sticky_move && !swipeStickyMove)
    TravelPlainOrSwipe(sdt);
  else if (startMoving && moveInSteps)
    TravelStepping(sdt);
  else if (startMoving)
    TravelContinuous(sdt);
  if (destroying) Fade(dt);  // plain frame time: slow motion does not slow the fade
}

// Alternates between a pause and a turn. While canSpin is false the timer runs up to timerMax and
// NextPhase takes over; otherwise curAngle approaches targetAngle. The last branch is reached on
// the frame after arrival, and there the player is snapped and the next pause begins.
void DirectionFieldBase::Spin(float sdt) {
  if (!canSpin) {
    timer += sdt;
    if (timer >= timerMax) NextPhase();
    return;
  }
  float a = spinSpeed * sdt;
  if (isClockwise && curAngle > targetAngle) {
    curAngle = std::max(curAngle - a, targetAngle);
    GetTransform().SetRotation(curAngle);
    // The sign stops at targetAngle but the player gets the whole step. With spinSpeed 90 and sdt
    // 0.02 the step is 1.8: a sign at 1 degree with target 0 turns by 1, the player by 1.8.
    // SnapPlayer evens this out on the next frame.
    TurnPlayerBy(-a);
  } else if (!isClockwise && curAngle < targetAngle) {
    curAngle = std::min(curAngle + a, targetAngle);
    GetTransform().SetRotation(curAngle);
    TurnPlayerBy(a);
  } else {
    SnapPlayer();
    timer = 0.0f;
    canSpin = false;
  }
}

void DirectionFieldBase::TurnPlayerBy(float degrees) {
  if (!player) return;
  Transform& t = player->GetTransform();
  t.SetRotation(t.GetRotation() + degrees);
  // directionAngle must change together with the rotation, or the player's heading would differ
  // from the way it is turned.
  player->directionAngle += degrees;
}

// The last frame of a step may overshoot: the heading lands on the grid.
void DirectionFieldBase::SnapPlayer() {
  // angle is the grid step and the divisor below, so zero means no snapping.
  if (!player || angle == 0) return;
  Transform& t = player->GetTransform();
  float grid = static_cast<float>(angle);
  // With angle 45 a rotation of 91.8 gives 2.04, rounds to 2 and becomes 90. Halves go to the even
  // multiple: 67.5 gives 1.5 and becomes 90.
  float snapped = Mathf::RoundToEven(t.GetRotation() / grid) * grid;
  t.SetRotation(snapped);
  player->directionAngle = snapped;
}

void DirectionFieldBase::TravelPlainOrSwipe(float sdt) {
  float d = moveSpeed * sdt;
  if (!swipeMove) {
    MoveBy(d);
  } else if (startMoving) {
    // The step is not cut at targetPos, so the sign may pass it; the next frame then finds it no
    // longer short and FinishSwipeStep puts it back.
    if (TrackMotion::IsShort(Axis(), targetPos, move1)) {
      if (playerSticks) MovePlayerBy(d);
      MoveBy(d);
    } else {
      FinishSwipeStep();
    }
  }
  SetAxis(Track().TurnAtEnds(Axis(), move1));
}

void DirectionFieldBase::FinishSwipeStep() {
  startMoving = false;
  // The sign is put on its target first, because PlacePlayerOnSign reads the sign's position.
  SetAxis(targetPos);
  if (playerSticks) PlacePlayerOnSign();
  if (player) player->Speed();
  playerSticks = false;
  if (destructable) UseUp(player);
}

void DirectionFieldBase::UseUp(SignRider* by) {
  if (by) by->PlayDestructionSound();
  destroying = true;
  // The tag goes at once, while the sign stays visible for the fade that Update runs through
  // destroying. Tag checks no longer match it during that time.
  GetObject().tag = Tags::untagged;
}

void DirectionFieldBase::TravelStepping(float sdt) {
  if (!canMove) {
    timer += sdt;
    if (timer >= timerMax) NextPhase();
    return;
  }
  if (TrackMotion::IsShort(Axis(), targetPos, move1)) {
    float d = moveSpeed * sdt;
    if (playerSticks) MovePlayerBy(d);
    MoveBy(d);
    return;
  }
  // Arrival restarts the pause and pins the sign to targetPos, so overshoot does not add up from
  // step to step. Unlike a swipe step, playerSticks stays set and the player rides on.
  timer = 0.0f;
  canMove = false;
  SetAxis(targetPos);
  if (playerSticks) PlacePlayerOnSign();
}

void DirectionFieldBase::TravelContinuous(float sdt) {
  if (canMove || startWithMovement) {
    MoveBy(moveSpeed * sdt);
    if (DirectionField* other = otherDirectionSign.get()) {
      Transform& t = other->GetTransform();
      t.SetPosition(TrackMotion::WithAxis(t.GetPosition(), Vertical(), Axis()));
      // The linked sign takes over the sense of travel as well as the position, keeping both on
      // the same course.
      other->move1 = move1;
    }
  }
  SetAxis(Track().TurnAtEnds(Axis(), move1));
  if ((playerSticks || playerFollowSign) && player) {
    Transform& t = player->GetTransform();
    // The player's place is worked out afresh from the sign after the end rule, so no drift builds
    // up. With the sign at 4 and an offset of 0.5 on the axis the player stands at 4.5; its other
    // coordinates are kept.
    float onAxis = Axis() + TrackMotion::AxisOf(relativePos, Vertical());
    t.SetPosition(TrackMotion::WithAxis(t.GetPosition(), Vertical(), onAxis));
  }
}

void DirectionFieldBase::MoveBy(float d) {
  if (d != 0.0f) SetAxis(TrackMotion::Moved(Axis(), d, move1));
}

void DirectionFieldBase::MovePlayerBy(float d) {
  if (!player) return;
  Transform& t = player->GetTransform();
  float p = TrackMotion::AxisOf(t.GetPosition(), Vertical());
  // Uses the same step and sense as the sign, so the distance between them is unchanged; callers
  // move the player before the sign.
  t.SetPosition(TrackMotion::WithAxis(t.GetPosition(), Vertical(), TrackMotion::Moved(p, d, move1)));
}

void DirectionFieldBase::PlacePlayerOnSign() {
  if (!player) return;
  Transform& t = player->GetTransform();
  Vec3 sign = GetTransform().GetPosition();
  t.SetPosition({sign.x + relativePos.x, sign.y + relativePos.y, t.GetPosition().z});
}

// Colours are written before the alpha is lowered, so removal comes one call after c.a runs out.
// With dt 0.1 and c.a at 1, the first call shows 1, the second 0.5, and the third shows 0 and
// destroys the sign.
void DirectionFieldBase::Fade(float dt) {
  if (swipe || swipeMove) {
    for (SpriteRenderer* a : ArrowRenderers())
      if (a) a->color = c;
  } else if (SpriteRenderer* base = BaseRenderer()) {
    base->color = c;
  }
  if (SpriteRenderer* own = OwnRenderer()) own->color = c;
  // The shadow is an object of its own and may be gone before the sign.
  SpriteRenderer* shadowRenderer = s && !s->IsDestroyed() ? s->GetComponent<SpriteRenderer>() : nullptr;
  if (shadowRenderer) shadowRenderer->color = cs;
  if (c.a > 0.0f)
    c.a -= 5.0f * dt;
  else
    GetObject().GetScene().Destroy(GetObject());
  if (cs.a > 0.0f) {
    cs.a -= 5.0f * dt;
  } else if (cs.a != 0.0f) {
    ShadowStopsFollowing();
    cs.a = 0.0f;
  }
}
