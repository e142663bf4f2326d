#pragma once

#include "platform/content/ObjectLink.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Shows or hides what a reference names; an empty reference is left alone.
namespace Visibility {
inline void Show(Object* o, bool visible) {
  if (o) o->SetActive(visible);
}
inline void Show(Component* c, bool visible) {
  if (c) Show(&c->GetObject(), visible);
}
inline void Show(const ObjectRef& o, bool visible) { Show(o.get(), visible); }
inline void Show(const ObjectLink& o, bool visible) { Show(o.Get(), visible); }
template <class T>
void Show(const ComponentRef<T>& c, bool visible) {
  Show(static_cast<Component*>(c.get()), visible);
}
}  // namespace Visibility
