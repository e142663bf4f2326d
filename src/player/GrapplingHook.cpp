/*
 * Runs the hook from pick-up to pull. SetUpHook makes the hidden copies, TakeHookItem toggles
 * possession, and Update then looks for a target, puts the marker on it and waits for a tap. A
 * shot freezes the aim and slows the character until the head reports reachedTarget; after that
 * the heading is set towards the target frame by frame until ResetGrapplingHook clears the shot.
 * This code places the head, gives it a target and reads reachedTarget, but does not move it in
 * flight.
 */
#include "player/GrapplingHook.h"

#include <cmath>
#include <limits>

#include "level/GrappleHookTarget.h"
#include "level/LineMovement.h"
#include "level/Rope.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/SceneLoader.h"
#include "platform/content/Visibility.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "player/Player.h"
#include "player/PlayerMath.h"
#include "player/TouchArea.h"
#include "state/GameSettings.h"
#include "state/Tags.h"

namespace {
constexpr float kHookReach = 10.0f;      // world units
constexpr float kHookFloor = -3.8f;      // world y: below it the hook rests
constexpr float kHeadDepth = 2.0f;       // the head starts this far in front of the character
constexpr float kMarkerDepth = 1.0f;     // the marker sits this far in front of the target
constexpr float kHookVolume = 0.5f;      // the shot ignores the sound settings
constexpr float kFlyingSlowdown = 0.5f;  // share of the speed kept while the head flies
constexpr const char* kCandidateTags[] = {Tags::direction, Tags::spintop, Tags::teleporter};

Object* Copy(const TemplateName& t, Scene& scene, Vec3 at) {
  return t.name.empty() ? nullptr : &SceneLoader::Instantiate(t.name, scene, at, 0.0f);
}
}  // namespace

// The hook's objects wait hidden at the character from the first frame of a level that has a hook item.
void GrapplingHook::SetUpHook() {
  if (!SceneManager::Instance().FindWithTag(Tags::grappleHook)) return;
  Scene& scene = p_.GetObject().GetScene();
  Vec3 p = p_.GetTransform().GetPosition();
  Object* ropeCopy = Copy(ropeObject, scene, p);
  Object* head = Copy(lineMovementObject, scene, p);
  rope = ropeCopy;
  lineMovement = head;
  if (head) {
    head->SetActive(false);
    lineMovementScript = head->GetComponent<LineMovement>();
  }
  if (ropeCopy) {
    // The rope keeps a plain pointer to the head's transform, so the head has to be copied first
    // and both copies must exist.
    if (auto* r = ropeCopy->GetComponent<Rope>(); r && head) r->target = &head->transform;
    ropeCopy->SetActive(false);
  }
  Object* marker = Copy(grappleHookTargetObject, scene, p);
  grappleHookTarget = marker;
  if (marker) {
    hookTargetScript = marker->GetComponent<GrappleHookTarget>();
    marker->SetActive(false);
  }
  hookPS = Copy(hookPSObject, scene, p);
}

// The component pointer is only as good as the object that owns it, so it is handed out only while
// the link still answers. Callers must expect null, also in levels where SetUpHook returned early.
LineMovement* GrapplingHook::Head() const { return lineMovement ? lineMovementScript : nullptr; }
GrappleHookTarget* GrapplingHook::Marker() const { return grappleHookTarget ? hookTargetScript : nullptr; }

// Passing an item takes the hook, passing another drops it.
void GrapplingHook::TakeHookItem() {
  grapplingHook = !grapplingHook;
  // A sticking character keeps its present speed; otherwise the pick-up would set it moving off
  // its sign or top.
  if (!p_.isSticking) p_.speed = p_.normalSpeed * p_.speedBoost;
  p_.sounds.Play(SoundBank::HookItem, 0.2f);
  if (Object* effect = hookPS.Get()) {
    effect->transform.SetPosition(p_.GetTransform().GetPosition());
    effect->SetActive(true);
    if (auto* ps = effect->GetComponentInChildren<ParticleSystem>()) ps->Play();
  }
  if (grapplingHook) return;
  ResetGrapplingHook();
  Visibility::Show(grappleHookTarget, false);
  Visibility::Show(rope, false);
  Visibility::Show(lineMovement, false);
}

// Gates aiming and shooting only. A pull that has begun goes on in Update even when this turns
// false.
bool GrapplingHook::HookWorks() const {
  return !p_.touchField && !p_.isSpinning && p_.isMoving && !p_.isFollowing && !p_.reachedSide &&
         !p_.isFreeMovement && p_.GetTransform().GetPosition().y > kHookFloor;
}

void GrapplingHook::Update() {
  if (HookWorks()) {
    // No new search while a shot is out, so closestObject stays the target that was shot at.
    if (!shotGrapplingHook) AimHook();
    if (p_.player == 1 && !GameSettings::coopMode) ShootOnTap();
  } else {
    Visibility::Show(grappleHookTarget, false);
  }
  // Homing again every frame follows a moving target.
  if (LineMovement* head = Head(); head && head->reachedTarget) {
    isGrapplingMovement = true;
    // Gives back the speed that ShootGrappleHook cut: with a normal speed of 4 and a boost of 1
    // the character flies at 2 until the head arrives, then at 4 again.
    p_.speed = p_.normalSpeed * p_.speedBoost;
    MoveTowardsGrapplingTarget();
  }
}

void GrapplingHook::AimHook() {
  closestObject = FindClosestEnemy(0.0f, kHookReach);
  Object* target = closestObject.Get();
  // A failed search returns the character itself, not null, so notFound has to be tested or the
  // marker would sit on the character.
  if (notFound || !target) {
    Visibility::Show(grappleHookTarget, false);
    return;
  }
  Visibility::Show(grappleHookTarget, true);
  Vec3 at = target->transform.GetPosition();
  if (Object* marker = grappleHookTarget.Get())
    marker->transform.SetPosition({at.x, at.y, at.z - kMarkerDepth});
  if (GrappleHookTarget* m = Marker()) m->target = &target->transform;
}

void GrapplingHook::ShootOnTap() {
  TouchArea below = TouchArea::ForRole(Screen::width, Screen::height, p_.range, false, 1);
  int n = Input::TouchCount();
  for (int i = 0; i < n; ++i)
    if (Input::GetTouch(i).phase == TouchPhase::Began && below.ContainsTouch(i)) ShootGrappleHook();
}

// Signs, then tops, then teleporters: on equal distance the earlier one stays.
Object* GrapplingHook::FindClosestEnemy(float min, float max) {
  Vec3 p = p_.GetTransform().GetPosition();
  float best = std::numeric_limits<float>::infinity();
  Object* choice = nullptr;
  SceneManager& sm = SceneManager::Instance();
  for (const char* tag : kCandidateTags)
    for (Object* c : sm.FindAllWithTag(tag)) {
      // Squared distances spare the root: with a max of 10 the limit is 100, and a sign 3 across
      // and 4 up gives 25. The sight test stands last in the condition because it casts a ray,
      // which only a nearer candidate in range is worth.
      float q = (c->transform.GetPosition() - p).SqrLength();
      if (q > max * max || q >= best || q < min * min || !InSight(*c)) continue;
      best = q;
      choice = c;
      notFound = false;
    }
  if (choice) return choice;
  notFound = true;
  return &p_.GetObject();
}

// The first shape on the line, on the detection layers, must be the candidate's
// own; the character's own shapes do not block its view.
bool GrapplingHook::InSight(const Object& candidate) const {
  Vec3 p = p_.GetTransform().GetPosition();
  Vec3 c = candidate.transform.GetPosition();
  Vec2 d{c.x - p.x, c.y - p.y};
  // A ray needs a direction, so a candidate at the character's own position counts as not visible.
  if (d.Length() <= PlayerMath::nullDistance) return false;
  // The default of -1 becomes a mask with all 32 bits set, which means no layer is left out.
  auto mask = static_cast<uint32_t>(objectDetection);
  for (const RaycastHit& hit : Physics::RaycastAll({p.x, p.y}, d, d.Length(), mask, QueryTriggers::Hit)) {
    const Object& owner = hit.collider->GetObject();
    if (&owner == &p_.GetObject()) continue;
    // The first foreign hit decides, so this relies on the hits coming nearest first.
    return &owner == &candidate;
  }
  return false;
}

void GrapplingHook::ShootGrappleHook() {
  Object* target = closestObject.Get();
  // One shot at a time: shotGrapplingHook stays set until ResetGrapplingHook, so a second tap in
  // the same frame or during the flight does nothing.
  if (shotGrapplingHook || notFound || !target) return;
  p_.swipeSpinning = false;
  p_.speed = p_.speed * kFlyingSlowdown;
  if (LineMovement* head = Head()) {
    // Has to be cleared before the flight, or Update would start the pull at once.
    head->reachedTarget = false;
    Vec3 p = p_.GetTransform().GetPosition();
    head->GetTransform().SetPosition({p.x, p.y, p.z + kHeadDepth});
    head->target = &target->transform;
  }
  Visibility::Show(lineMovement, true);
  shotGrapplingHook = true;
  Visibility::Show(rope, true);
  Visibility::Show(grappleHookTarget, false);
  if (AudioSource* shot = p_.sounds.Source(SoundBank::Hook)) {
    shot->volume = kHookVolume;
    shot->Play();
  }
}

void GrapplingHook::MoveTowardsGrapplingTarget() {
  LineMovement* head = Head();
  // The head holds a plain transform pointer, so its existence is checked before it is read.
  if (!head || !Object::Exists(head->target)) return;  // the target has gone: fly on as before
  Vec3 p = p_.GetTransform().GetPosition();
  Vec3 t = head->target->GetPosition();
  // Points from the target to the character, because Free travels along -directionFree. From (0,
  // 0) to a target at (3, 4) this is (-3, -4), and divided by the length 5 it becomes (-0.6,
  // -0.8), so travel goes along (0.6, 0.8).
  Vec3 d{p.x - t.x, p.y - t.y, 0.0f};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // On top of the target there is no direction; a zero vector avoids dividing by zero.
  d = len > PlayerMath::nullDistance ? d / len : Vec3{};
  p_.directionFree = d;
  p_.direction = Player::Direction::Free;
  float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg - 90.0f;
  p_.rotateClockwise = p_.RotateClockwise(p_.CurrentRotation(), a);
  p_.directionAngle = a;
}

// Ends a shot and lets AimHook search again. The character keeps the hook, and its speed and
// heading stay as they are. Clearing reachedTarget matters most: left set, it would make Update
// resume the pull in the next frame.
void GrapplingHook::ResetGrapplingHook() {
  Visibility::Show(lineMovement, false);
  Visibility::Show(rope, false);
  isGrapplingMovement = false;
  shotGrapplingHook = false;
  if (LineMovement* head = Head()) head->reachedTarget = false;
}
