/*
 * Locks the weak token before using the address, and checks the destroyed mark too, since a marked
 * object stays allocated until its scene flushes.
 */
#include "platform/core/ObjectHandle.h"

#include "platform/core/Object.h"

ObjectHandle::ObjectHandle(Object* object) {
  if (object && !object->IsDestroyed()) token_ = object->LifeToken();
}

Object* ObjectHandle::Get() const {
  auto token = token_.lock();
  if (!token) return nullptr;
  Object* o = *token;
  return o->IsDestroyed() ? nullptr : o;
}


