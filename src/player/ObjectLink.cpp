/*
 * Keeps links to scene objects usable after the object has gone, by checking on each Get that the
 * stored address still belongs to the linked object.
 */
#include "player/ObjectLink.h"

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"

namespace {
bool Holds(const Scene& scene, const Object* object) {
  for (const auto& o : scene.Objects())
    if (o.get() == object) return true;
  return false;
}

const Component* FirstComponent(const Object* object) {
  return object->Components().empty() ? nullptr : object->Components().front().get();
}
}  // namespace

ObjectLink::ObjectLink(Object* object) : object_(object) {
  if (object_ && object_->IsDestroyed()) object_ = nullptr;
  if (object_) probe_ = FirstComponent(object_);
}

Object* ObjectLink::Get() const {
  if (!object_) return nullptr;
  SceneManager& sm = SceneManager::Instance();
  // Compares addresses only. This must come before any read through object_, whose memory may
  // already be freed.
  if (!Holds(sm.Active(), object_) && !Holds(sm.Persistent(), object_)) return nullptr;
  // A new object can get the old address; a different first component gives it away.
  if (object_->IsDestroyed() || FirstComponent(object_) != probe_) return nullptr;
  return object_;
}

void FieldCodec<ObjectLink>::Write(const ObjectLink& link, nlohmann::json& out) {
  Object* o = link.Get();
  out = o ? nlohmann::json(o->Path()) : nlohmann::json(nullptr);
}
