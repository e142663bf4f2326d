#pragma once

#include "platform/content/ObjectLink.h"
#include "platform/content/References.h"

class GrappleHookTarget;
class LineMovement;
class Object;
class Player;

// The character's grappling hook: taken and dropped at hook items, it aims at
// the nearest visible sign, top or teleporter, shoots its head there on a tap
// and pulls the character after it. The rope, the head, the target marker and
// the pick-up effect are copies made at set-up that wait hidden.
class GrapplingHook {
 public:
  explicit GrapplingHook(Player& owner) : p_(owner) {}

  TemplateName ropeObject;
  TemplateName lineMovementObject;
  TemplateName grappleHookTargetObject;
  TemplateName hookPSObject;
  float MinDist = 0.0f;  // kept for content, like the five below
  float CurrentDist = 0.0f;
  float MaxDist = 0.0f;
  float TranslateSpeed = 0.0f;
  float AngleH = 0.0f;
  float AngleV = 0.0f;
  ObjectRef Target;
  int objectDetection = -1;  // layer mask of the hook's line of sight

  bool notFound = false;       // the last search found no target
  ObjectLink closestObject;    // the target aimed at
  bool grapplingHook = false;  // the character carries the hook
  bool isGrapplingMovement = false;
  bool shotGrapplingHook = false;
  ObjectLink rope;
  ObjectLink lineMovement;  // the head
  ObjectLink hookPS;
  ObjectLink grappleHookTarget;                   // the marker
  GrappleHookTarget* hookTargetScript = nullptr;  // the marker's component, made with it
  LineMovement* lineMovementScript = nullptr;     // the head's component, made with it

  // The hook's objects, in a level that has a hook item.
  void SetUpHook();
  // Every frame while the character carries the hook.
  void Update();
  // Passing an item takes the hook, passing another drops it.
  void TakeHookItem();
  // The nearest visible sign, top or teleporter from min to max units away; the character itself if none.
  Object* FindClosestEnemy(float min, float max);
  void ShootGrappleHook();
  void MoveTowardsGrapplingTarget();
  void ResetGrapplingHook();

 private:
  void AimHook();
  void ShootOnTap();
  bool HookWorks() const;
  bool InSight(const Object& candidate) const;
  LineMovement* Head() const;
  GrappleHookTarget* Marker() const;

  Player& p_;
};
