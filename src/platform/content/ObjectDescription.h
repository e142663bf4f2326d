#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Vec.h"

class Component;
struct ComponentType;
struct FieldDesc;

// A field the content sets: a value read once into `set`, or a reference kept as
// JSON and read at every build (it is resolved against the scene built).
struct FieldValue {
  const FieldDesc* field = nullptr;
  std::function<void(Component&)> set;
  nlohmann::json value;  // null where `set` holds the value
};

// One component of a described object: its type and the fields the content sets,
// already matched to the type's field list.
struct ComponentDescription {
  const ComponentType* type = nullptr;
  std::vector<FieldValue> fields;  // in the order they are read
};

// An object definition read once, templates merged in, every check made that needs
// no scene: a restart builds from this instead of walking and merging the JSON again.
struct ObjectDescription {
  std::string name;
  std::string path;    // within the file, as error messages name it
  std::string copyOf;  // "templates/<name>.json" for a template copy, else empty
  std::string templateName;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vec3> position;
  std::optional<float> rotation;
  std::optional<Vec3> scale;
  std::vector<ComponentDescription> components;
  std::vector<ObjectDescription> children;
};

// The objects of a scene file, in file order.
struct SceneDescription {
  std::vector<ObjectDescription> roots;
  size_t objectCount = 0;  // children and template parts included
};
