/*
 * Reports a link as the path of its object, or as null when it has none.
 */
#include "platform/content/ObjectLink.h"

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"

void FieldCodec<ObjectLink>::Write(const ObjectLink& link, nlohmann::json& out) {
  Object* o = link.Get();
  out = o ? nlohmann::json(o->Path()) : nlohmann::json(nullptr);
}
