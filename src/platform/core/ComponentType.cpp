/*
 * Keeps the descriptions of component types and answers lookups by content name or C++ type. Add
 * stores the description in an owning list and enters the same pointer in both indexes, so the
 * addresses Find hands out stay valid as the table grows. A lookup that finds nothing answers
 * null.
 */
#include "platform/core/ComponentType.h"

#include <stdexcept>

const FieldDesc* ComponentType::FindField(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationDesc* ComponentType::FindOperation(std::string_view n) const {
  for (const auto& op : operations)
    if (op.name == n) return &op;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(ComponentType type) {
  if (byName_.count(type.name)) {
    // Tables may be registered twice (tests, tools); the first entry stays.
    if (byName_[type.name]->type == type.type) return;
    throw std::logic_error("component name registered twice: " + type.name);
  }
  auto owned = std::make_unique<ComponentType>(std::move(type));
  // Both keys are read through owned, since type has been moved from by now.
  byName_[owned->name] = owned.get();
  byType_[owned->type] = owned.get();
  types_.push_back(std::move(owned));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}
