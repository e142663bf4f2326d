#include "level/LiveObject.h"

#include "platform/core/SceneManager.h"

namespace {
bool InScene(const Scene& s, const Object* o) {
  for (const auto& each : s.Objects())
    if (each.get() == o) return !o->IsDestroyed();
  return false;
}
}  // namespace

bool LiveObject::IsLive(const Object* o) {
  if (!o) return false;
  SceneManager& sm = SceneManager::Instance();
  return InScene(sm.Active(), o) || InScene(sm.Persistent(), o);
}

bool LiveObject::IsLive(const Transform* t) {
  // The address of a member of a freed object must not be read: compare objects by address.
  if (!t) return false;
  SceneManager& sm = SceneManager::Instance();
  for (const Scene* s : {&sm.Active(), &sm.Persistent()})
    for (const auto& each : s->Objects())
      if (&each->transform == t) return !each->IsDestroyed();
  return false;
}
