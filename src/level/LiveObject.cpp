#include "level/LiveObject.h"

#include "platform/core/Object.h"

bool LiveObject::IsLive(const Object* o) { return o && Object::Exists(o); }

// Looked up by address first: a member of a freed object must not be read.
bool LiveObject::IsLive(const Transform* t) { return t && Object::Exists(t); }
