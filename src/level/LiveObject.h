#pragma once

class Object;
class Transform;

// Targets that the character hands to the hook objects can be removed from
// the scene (a used-up sign fades and goes). Before following such a pointer,
// ask whether the object is still in a scene.
struct LiveObject {
  static bool IsLive(const Object* o);
  static bool IsLive(const Transform* t);
};
