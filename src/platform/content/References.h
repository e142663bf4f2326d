#pragma once

#include <string>

#include "platform/core/Object.h"

// A reference from a content field to an object of the same scene, by name or
// path ("Panel/Button"). Resolved after the scene has been built; a name that
// matches nothing is a content error.
struct ObjectRef {
  std::string path;
  Object* object = nullptr;

  Object* operator->() const { return object; }
  explicit operator bool() const { return object && !object->IsDestroyed(); }
  Object* get() const { return object && !object->IsDestroyed() ? object : nullptr; }
};

// The same, for a component of type T on the named object.
template <class T>
struct ComponentRef {
  std::string path;
  T* component = nullptr;

  T* operator->() const { return component; }
  explicit operator bool() const { return get() != nullptr; }
  T* get() const { return component && !component->GetObject().IsDestroyed() ? component : nullptr; }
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
