#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/ObjectHandle.h"

// A reference from a content field to an object of the same scene, by name or
// path ("Panel/Button"). Resolved after the scene has been built; a name that
// matches nothing is a content error.
// Held weakly: once the object is removed the reference reads as empty.
struct ObjectRef {
  std::string path;
  ObjectHandle handle;

  Object* operator->() const { return handle.Get(); }
  explicit operator bool() const { return handle.Get() != nullptr; }
  Object* get() const { return handle.Get(); }
  void Set(Object* o) { handle = ObjectHandle(o); }
};

// The same, for a component of type T on the named object.
template <class T>
struct ComponentRef {
  std::string path;
  T* component = nullptr;
  ObjectHandle owner;  // the component's object; the component goes with it

  ComponentRef() = default;
  ComponentRef(std::string p, T* c) : path(std::move(p)) { Set(c); }

  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  T* get() const { return owner.Get() ? component : nullptr; }
  void Set(T* c) {
    component = c;
    owner = ObjectHandle(c ? &c->GetObject() : nullptr);
  }
};

// Asset names, checked against the content folder when loaded.
struct SpriteName {
  std::string name;  // content/sprites/<name>.svg
  bool operator==(const SpriteName&) const = default;
};
struct SoundName {
  std::string name;  // content/sounds/<name>.wav|.ogg or content/music/<name>.ogg
  bool operator==(const SoundName&) const = default;
};
struct TemplateName {
  std::string name;  // content/templates/<name>.json
  bool operator==(const TemplateName&) const = default;
};
