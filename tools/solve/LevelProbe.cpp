/*
 * Reads the characters' live state and condenses it for the search. Attach looks up the characters
 * and the camera; it keeps plain pointers to the characters, so it belongs at the start of each
 * play. ChanceOf tells what an input could act on now, testing the cases in priority order, and
 * Cell hashes a coarse version of the state. Both quantise time, angle or position so that nearly
 * equal moments compare equal.
 */
#include "solve/LevelProbe.h"

#include <cmath>

#include "level/DirectionField.h"
#include "level/Spin.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "player/Player.h"

namespace {
constexpr float kCellSize = 0.2f;           // world units
constexpr float kTopSectorDegrees = 30.0f;  // letting go of a top within one sector sends the character alike
constexpr float kStickySpinSectorDegrees = 20.0f;
constexpr int kWaterSlotFrames = 12;  // swipes in water are tried at this spacing
constexpr int kReleaseSlotFrames = 20;
constexpr int kHookSlotFrames = 10;  // the hook pulls along the line from where it was shot

Player* PlayerOf(const char* name) {
  Object* o = SceneManager::Instance().Find(name);
  return o ? o->GetComponent<Player>() : nullptr;
}

int Sector(float degrees, float size) {
  // The inner fmod and the added turn make negative angles positive, and the outer fmod brings the
  // sum back below 360: -30 becomes 330, sector 11 at size 30.
  float d = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  return static_cast<int>(d / size);
}

// The shifts make the result depend on order, so keys compare only when the same fields are mixed
// in the same sequence.
void Mix(uint64_t& h, int64_t v) {
  h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
}  // namespace

void LevelProbe::Attach() {
  first_ = PlayerOf("Player");
  second_ = PlayerOf("Player2");
  roles_ = (first_ ? 1 : 0) + (second_ ? 1 : 0);
  if (Object* cam = SceneManager::Instance().Find("Main Camera"))
    if (auto* c = cam->GetComponent<Camera>()) cameraHalfHeight_ = c->orthographicSize;
}

bool LevelProbe::Dead(int role) const {
  const Player* p = Of(role);
  return p && p->isDead;
}

bool LevelProbe::Finished(int role) const {
  const Player* p = Of(role);
  // An absent character counts as finished, though not as dead, so checks over both roles also
  // work with one character.
  return !p || p->finishPlayer;
}

Vec3 LevelProbe::Position(int role) const {
  const Player* p = Of(role);
  return p ? p->GetTransform().GetPosition() : Vec3{};
}

SignKind LevelProbe::KindOf(const DirectionField& f) {
  if (f.automatic) return SignKind::Automatic;
  if (f.rotation) return SignKind::Rotating;
  if (f.sticky_spin) return SignKind::StickySpin;
  // Counts the set flags. swipe alone is Swipe, swipe with sticky_follow makes 2 and ends as
  // Other, and sticky_follow alone matches no swipe kind and falls through to the sticky and tap
  // cases.
  int swipeFlags = f.swipe + f.swipeMove + f.swipeSticky + f.swipeStickyMove + f.sticky_follow;
  if (swipeFlags == 1 && f.swipe) return SignKind::Swipe;
  if (swipeFlags == 1 && f.swipeMove) return SignKind::SwipeMove;
  if (swipeFlags == 1 && (f.swipeSticky || f.swipeStickyMove)) return SignKind::SwipeSticky;
  if (f.swipe || f.swipeMove || f.swipeSticky || f.swipeStickyMove) return SignKind::Other;
  if (f.sticky) return SignKind::Sticky;
  if (f.sticky_move) return SignKind::StickyMove;
  return SignKind::Tap;
}

// A tap on a rotating sign sends the character along the sign's angle, snapped
// to 45° while it spins: moments with the same angle are one choice.
int LevelProbe::RotationChoice(const DirectionField& f) {
  float z = f.GetTransform().GetRotation();
  // 100° rounds to step 2; 350° rounds to step 8, which wraps to 0, the same choice as 0°.
  if (f.spinSpeed > 0.0f) return static_cast<int>(std::nearbyint(z / 45.0f)) % 8;
  return Sector(z, 15.0f);
}

Chance LevelProbe::ChanceOf(int role, int frame, int fineSlots) const {
  const Player* p = Of(role);
  Chance c;
  if (!p || p->isDead || p->finishPlayer) return c;
  // A launch carries no object or choice, so waiting at the side gives equal chances frame after
  // frame.
  if (!p->isMoving && !p->isFollowing && p->reachedSide) {
    c.kind = ChanceKind::Launch;
    return c;
  }
  if (p->isSpinning) {
    c.kind = ChanceKind::Top;
    c.object = p->spinningObject.Get();
    // It flies off along the line from the top's centre through itself.
    c.choice =
        Sector(std::atan2(p->relativeDistance.y, p->relativeDistance.x) * 57.29578f, kTopSectorDegrees);
    return c;
  }
  const Object* field = p->touchField ? p->fieldObject.Get() : nullptr;
  const DirectionField* sign =
      field && field->tag == "Direction" ? field->GetComponent<DirectionField>() : nullptr;
  // Has to come before the plain sign case, which would otherwise claim the same sign.
  if (p->isSticking && sign) {
    c.kind = ChanceKind::Release;
    c.object = field;
    c.sign = KindOf(*sign);
    // On a spinning sticky sign the character's angle tells moments apart; elsewhere time does,
    // with frames 40 to 59 sharing choice 2.
    c.choice = c.sign == SignKind::StickySpin ? Sector(p->CurrentRotation(), kStickySpinSectorDegrees)
                                              : frame / kReleaseSlotFrames;
    return c;
  }
  if (sign) {
    c.kind = ChanceKind::Sign;
    c.object = field;
    c.sign = KindOf(*sign);
    c.verticalTrack = sign->moveDirection == DirectionFieldBase::MoveDirection::Vertical;
    // With fineSlots at 0 the choice stays 0 and the whole overlap is one chance; with 5, frames
    // 10 to 14 give 2. Rotating signs go by angle either way.
    if (c.sign == SignKind::Rotating)
      c.choice = RotationChoice(*sign);
    else if (fineSlots > 0)
      c.choice = frame / fineSlots;
    return c;
  }
  if (field && field->tag == "Teleporter") {
    c.kind = ChanceKind::Teleporter;
    c.object = field;
    if (fineSlots > 0) c.choice = frame / fineSlots;
    return c;
  }
  if (p->isFreeMovement) {
    c.kind = ChanceKind::Water;
    c.choice = frame / kWaterSlotFrames;
    return c;
  }
  const GrapplingHook& hook = p->hook;
  const Object* marker = hook.grappleHookTarget.Get();
  if (hook.grapplingHook && !hook.shotGrapplingHook && marker && marker->ActiveSelf() &&
      hook.closestObject.Get()) {
    c.kind = ChanceKind::Hook;
    // Records the closest object and not the marker, so a change of target makes a new chance.
    c.object = hook.closestObject.Get();
    c.choice = frame / kHookSlotFrames;
  }
  return c;
}

uint64_t LevelProbe::Cell(int role) const {
  const Player* p = Of(role);
  // Seeding with the role keeps two characters in the same state apart; an absent one yields just
  // its role number.
  uint64_t h = static_cast<uint64_t>(role);
  if (!p) return h;
  Vec3 at = p->GetTransform().GetPosition();
  // floor keeps cells even across zero: -0.1 falls in cell -1 and 0.1 in cell 0, where truncation
  // would merge them.
  Mix(h, static_cast<int64_t>(std::floor(at.x / kCellSize)));
  Mix(h, static_cast<int64_t>(std::floor(at.y / kCellSize)));
  Mix(h, static_cast<int64_t>(p->direction));
  if (p->direction == Player::Direction::Free)
    Mix(h, Sector(std::atan2(p->directionFree.y, p->directionFree.x) * 57.29578f, 15.0f));
  // Each flag owns one bit, 0 to 7; a new flag needs a bit of its own or different states would
  // share a key.
  Mix(h, p->isSticking | p->isSpinning << 1 | p->isFreeMovement << 2 | p->hook.grapplingHook << 3 |
             p->hook.shotGrapplingHook << 4 | p->isMoving << 5 | p->isDead << 6 | p->finishPlayer << 7);
  Mix(h, static_cast<int64_t>(std::lround(p->speed * 10.0f)));
  return h;
}
