/*
 * Sets a direction sign up from its flags. Awake binds the child objects, then Start runs the
 * set-up steps the flags call for; these share the same renderers, so a later step paints over an
 * earlier one and their order decides the final look. Stepping signs also get their first target,
 * which TrackMotion works out from the start position, and look up the character. NextPhase sets
 * the next target after a pause, and FinishSetUp lets the concrete class end the set-up.
 */
#include "level/DirectionFieldBase.h"

#include "level/DirectionField.h"
#include "level/SignRider.h"
#include "level/TrackMotion.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameSettings.h"
#include "state/Tags.h"

namespace {
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

SpriteRenderer* RendererOf(const ObjectRef& ref) {
  return ref ? ref->GetComponent<SpriteRenderer>() : nullptr;
}

void Paint(SpriteRenderer* r, Color c) {
  if (r) r->color = c;
}
void Show(SpriteRenderer* r, const SpriteName& sprite) {
  if (r) r->sprite = sprite;
}

// Degrees anticlockwise from an arrow that points right; Right falls to the default.
float AngleOf(DirectionFieldBase::Direction d) {
  switch (d) {
    case DirectionFieldBase::Direction::Left:
      return 180.0f;
    case DirectionFieldBase::Direction::Up:
      return 90.0f;
    case DirectionFieldBase::Direction::Down:
      return 270.0f;
    default:
      return 0.0f;
  }
}
}  // namespace

void DirectionFieldBase::Awake() { BindChildren(); }

// Templates cannot name their own children (references are scene-wide), so
// unset child references fall to the template's child names.
void DirectionFieldBase::BindChildren() {
  Object& o = GetObject();
  auto bind = [&o](ObjectRef& ref, const char* childName) {
    if (ref.get()) return;
    if (Object* child = o.FindChild(childName)) {
      ref.Set(child);
      ref.path = child->Path();
    }
  };
  bind(baseField, "Base");
  bind(arrowObject, "Arrow");
  bind(arrowUp, "ArrowUp");
  bind(arrowDown, "ArrowDown");
  bind(arrowRight, "ArrowRight");
  bind(arrowLeft, "ArrowLeft");
  bind(swipeStickyMoveBase, "StickyMoveBase");
  // Must follow the bind of baseField, whose renderer is the fallback.
  if (!sprBaseSwipe.component && baseField)
    sprBaseSwipe.component = baseField->GetComponent<SpriteRenderer>();
}

SpriteRenderer* DirectionFieldBase::OwnRenderer() const { return GetComponent<SpriteRenderer>(); }
SpriteRenderer* DirectionFieldBase::BaseRenderer() const { return RendererOf(baseField); }

std::array<SpriteRenderer*, 4> DirectionFieldBase::ArrowRenderers() const {
  return {RendererOf(arrowUp), RendererOf(arrowDown), RendererOf(arrowRight), RendererOf(arrowLeft)};
}

void DirectionFieldBase::Start() {
  // Recorded before anything else because Track() measures both ends from it.
  start = GetTransform().GetPosition();
  // Rotating and spinning signs keep the angle they were placed with.
  if (!rotation && !sticky_spin) GetTransform().SetRotation(AngleOf(direction));
  SetUpLook();
  if (swipeSticky || swipeStickyMove) SetUpSwipeSticky();
  // Has to precede StepSetUp and SetUpSwipeMove, which use move1 to choose the first target.
  if (!right) move1 = true;
  if (swipeStickyMove) {
    if (swipeStickyMoveBase) {
      Paint(swipeStickyMoveBase->GetComponent<SpriteRenderer>(), cStickMove);
      swipeStickyMoveBase->SetActive(true);
    }
    StepSetUp();
    FindPlayer();
  }
  if (rotation) Show(BaseRenderer(), baseCircle);
  // Tested before SetUpSwipeMove gives swipe-moving signs a moveSpeed, so those get no track
  // markers unless the content set a speed.
  if (moveSpeed > 0.0f) SetUpTrackMarkers();
  if (sticky) SetUpSticky();
  if (automatic) {
    Paint(BaseRenderer(), cAutomatic);
    Paint(OwnRenderer(), cAutomatic);
  }
  if (sticky_spin) SetUpStickySpin();
  if (sticky_move) SetUpStickyMove();
  if (swipeMove) SetUpSwipeMove();
  // Taken after the painting above, so a fade starts from the final colour.
  if (SpriteRenderer* own = OwnRenderer()) c = own->color;
  FinishSetUp();
}

// A fast sign is tinted; a destructible one shows the destructible plate and arrow
// (on the swipe plate and arrows when the sign has them).
void DirectionFieldBase::SetUpLook() {
  bool swipeLook = swipe || swipeMove;
  if (IsFast()) {
    if (swipeLook) {
      Paint(sprBaseSwipe.get(), cFast);
      for (SpriteRenderer* a : ArrowRenderers()) Paint(a, cFast);
    } else {
      Paint(BaseRenderer(), cFast);
      Paint(OwnRenderer(), cFast);
    }
  }
  if (destructable) {
    if (swipeLook) {
      Show(sprBaseSwipe.get(), baseDestructable);
      for (SpriteRenderer* a : ArrowRenderers()) Show(a, arrowDestructable);
    } else {
      Show(BaseRenderer(), baseDestructable);
      Show(OwnRenderer(), arrowDestructable);
    }
  }
}

void DirectionFieldBase::SetUpSwipeSticky() {
  auto place = [](const ObjectRef& arrow, Vec3 local) {
    if (arrow) arrow->transform.SetLocalPosition(local);
  };
  place(arrowUp, {0.0f, 0.16f, -1.0f});
  place(arrowDown, {0.0f, -0.16f, -1.0f});
  place(arrowLeft, {-0.16f, 0.0f, -1.0f});
  place(arrowRight, {0.16f, 0.0f, -1.0f});
  Show(sprBaseSwipe.get(), IsFast() ? baseSticky2 : baseSticky);
  // White cancels the cFast tint from SetUpLook; here the second set of pictures marks a fast sign
  // instead.
  Paint(sprBaseSwipe.get(), kWhite);
  for (SpriteRenderer* a : ArrowRenderers()) {
    Show(a, IsFast() ? arrowSticky2 : arrowSticky);
    Paint(a, kWhite);
  }
}

void DirectionFieldBase::SetUpTrackMarkers() {
  Scene& scene = GetObject().GetScene();
  Vec3 p = GetTransform().GetPosition();
  Vec3 scale = GetTransform().GetLocalScale();
  float z = p.z + 1.01f;
  bool vertical = moveDirection == MoveDirection::Vertical;
  TrackMotion track = Track();
  // The line is centred between the ends, not on the sign: with start 0, pos1 3 and pos2 1 the
  // ends are -1 and 3 and the middle is 1.
  float mid = (track.lower + track.upper) / 2.0f;
  auto place = [&](const TemplateName& what, float axis, float turn) -> Object* {
    if (what.name.empty()) return nullptr;
    Vec3 at = TrackMotion::WithAxis({p.x, p.y, z}, vertical, axis);
    Object& marker = SceneLoader::Instantiate(what.name, scene, at, turn);
    marker.transform.SetLocalScale(scale);
    return &marker;
  };
  place(moveIndicator, track.lower, vertical ? 180.0f : 90.0f);
  place(moveIndicator, track.upper, vertical ? 0.0f : 270.0f);
  // The line's length replaces the scale set by place: pos1 3, pos2 1 and scale.y 1 give (4 - 1) *
  // 100 = 300.
  if (Object* line = place(lineIndicator, mid, vertical ? 0.0f : 90.0f))
    line->transform.SetLocalScale({scale.x, (pos1 + pos2 - scale.y) * 100.0f, 1.0f});
}

void DirectionFieldBase::SetUpSticky() {
  Paint(BaseRenderer(), kWhite);
  Show(BaseRenderer(), IsFast() ? baseSticky2 : baseSticky);
  Show(OwnRenderer(), IsFast() ? arrowSticky2 : arrowSticky);
  Paint(OwnRenderer(), kWhite);
  float turn = GetTransform().GetRotation();
  // These are the exact angles AngleOf gives for Left and Down. The sign is mirrored in y for
  // them, and the second flip, on a child plate, cancels the one it inherits.
  if (turn == 180.0f || turn == 270.0f) {
    Vec3 own = GetTransform().GetLocalScale();
    GetTransform().SetLocalScale({own.x, -own.y, 1.0f});
    if (baseField) baseField->transform.SetLocalScale({1.0f, -1.0f, 1.0f});
  }
  if (baseField) baseField->transform.SetRotation(0.0f);
}

void DirectionFieldBase::SetUpStickySpin() {
  // Keeps the full pause, because timer itself becomes the running one.
  timerMax = timer;
  canSpin = true;
  curAngle = GetTransform().GetRotation();
  // Not wrapped to a full turn: from 0, a clockwise step of 45 aims at -45 and the next at -90.
  targetAngle = isClockwise ? curAngle - static_cast<float>(angle) : curAngle + static_cast<float>(angle);
  Paint(BaseRenderer(), cStickSpin);
  Show(BaseRenderer(), baseCircle);
  Show(OwnRenderer(), IsFast() ? baseSticky2 : baseSticky);
  Paint(OwnRenderer(), kWhite);
  FindPlayer();
}

void DirectionFieldBase::SetUpStickyMove() {
  StepSetUp();
  Paint(BaseRenderer(), followUntilNext ? cStickMove2 : cStickMove);
  // The sign's own renderer shows the plate picture here, so the arrow needs this separate object.
  if (arrowObject) arrowObject->SetActive(true);
  if (IsFast()) {
    Show(RendererOf(arrowObject), arrowSticky2);
    Show(OwnRenderer(), baseSticky2);
  } else {
    Show(OwnRenderer(), baseSticky);
  }
  Paint(OwnRenderer(), kWhite);
  FindPlayer();
}

void DirectionFieldBase::SetUpSwipeMove() {
  moveSpeed = movingStep * 5.0f;  // one step takes 0.2 s at normal pace
  Vec3 p = GetTransform().GetPosition();
  if (moveDirection == MoveDirection::Vertical) {
    if (arrowLeft) arrowLeft->SetActive(false);
    if (arrowRight) arrowRight->SetActive(false);
    curPos = p.y;
    SwipePosCheckVer();
  } else {
    if (arrowUp) arrowUp->SetActive(false);
    if (arrowDown) arrowDown->SetActive(false);
    curPos = p.x;
    SwipePosCheckHor();
  }
  FindPlayer();
}

// Shared by sticky_move and swipeStickyMove signs. Needs start and move1 to be set already, as
// StepRule uses both.
void DirectionFieldBase::StepSetUp() {
  if (startWithMovement) startMoving = true;
  timerMax = timer;
  canMove = true;
  curPos = Axis();
  StepRule();
}

void DirectionFieldBase::FindPlayer() {
  Object* o = SceneManager::Instance().FindWithTag(Tags::player);
  // Stays null without a tagged object or without a SignRider on it; RelativePos then leaves
  // relativePos unchanged.
  player = o ? o->GetComponent<SignRider>() : nullptr;
}

void DirectionFieldBase::StepRule() { targetPos = Track().NextStep(Axis(), movingStep, move1); }

// Works on x whatever moveDirection says, unlike StepRule, which follows the configured axis.
void DirectionFieldBase::SwipePosCheckHor() {
  targetPos =
      TrackMotion::Around(start.x, pos1, pos2).SwipeStep(GetTransform().GetPosition().x, movingStep, move1);
}

void DirectionFieldBase::SwipePosCheckVer() {
  targetPos =
      TrackMotion::Around(start.y, pos1, pos2).SwipeStep(GetTransform().GetPosition().y, movingStep, move1);
}

void DirectionFieldBase::RelativePos() {
  if (player) relativePos = player->GetTransform().GetPosition() - GetTransform().GetPosition();
}

void DirectionFieldBase::NextPhase() {
  if (sticky_spin) {
    // Added to the old target rather than to the current angle, so a small miss in one step does
    // not carry into the next.
    targetAngle += isClockwise ? -static_cast<float>(angle) : static_cast<float>(angle);
    canSpin = true;
  } else if (sticky_move || swipeStickyMove) {
    StepRule();
    canMove = true;
  }
}

bool DirectionFieldBase::Vertical() const { return moveDirection == MoveDirection::Vertical; }
float DirectionFieldBase::Axis() const {
  return TrackMotion::AxisOf(GetTransform().GetPosition(), Vertical());
}
void DirectionFieldBase::SetAxis(float v) {
  GetTransform().SetPosition(TrackMotion::WithAxis(GetTransform().GetPosition(), Vertical(), v));
}
TrackMotion DirectionFieldBase::Track() const {
  // Built from start and not from the present position, so the ends stay fixed while the sign
  // travels.
  return TrackMotion::Around(TrackMotion::AxisOf(start, Vertical()), pos1, pos2);
}
