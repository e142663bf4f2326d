#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Component;
class FieldContext;

// One content field of a component: read from scene files, written to reports.
struct FieldDesc {
  std::string name;
  std::string typeName;   // "float", "bool", "Vec3", "enum Direction", "ref Object", ...
  bool content = true;    // false: run-time state, reported but never read from files
  bool required = false;  // the content must set it: the initial value is no working value
  std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
  std::function<void(const Component&, nlohmann::json& out)> write;
  // A value complete once read (numbers, texts, vectors, colours, names, lists of them; not
  // references) is read once into a setter, and a scene that restarts only runs the setter.
  using Setter = std::function<void(Component&)>;
  std::function<Setter(const nlohmann::json&, FieldContext&)> decode;  // empty for references
};

// An operation that can be scheduled by name.
struct OperationDesc {
  std::string name;
  std::function<void(Component&)> call;
};

struct ComponentType {
  std::string name;
  std::type_index type{typeid(void)};
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldDesc> fields;
  std::vector<OperationDesc> operations;
  // Which per-frame hooks the type overrides; the frame skips the others.
  bool hasUpdate = true;
  bool hasLateUpdate = true;

  const FieldDesc* FindField(std::string_view n) const;
  const OperationDesc* FindOperation(std::string_view n) const;
};

// Fills the hook flags of `t` from what T overrides.
template <class T>
void DetectHooks(ComponentType& t) {
  t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}

// Every component type the content may name. Filled once at start-up from one
// explicit table per subsystem (see ComponentTable.h), never by static
// self-registration.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  void Add(ComponentType type);
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  const std::vector<std::unique_ptr<ComponentType>>& All() const { return types_; }

 private:
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, ComponentType*> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};
