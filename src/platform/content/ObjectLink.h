#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/core/ObjectHandle.h"

class Object;
class Component;

// A run-time link to a scene object that may be removed while it is held: a
// used-up sign removes itself after its fade, yet the character still knows
// it as the last sign it touched. Get() answers null from the moment the
// object is marked for removal, and never touches freed memory.
class ObjectLink {
 public:
  ObjectLink() = default;
  ObjectLink(Object* object) : handle_(object) {}  // NOLINT: links are assigned like pointers

  Object* Get() const { return handle_.Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  Object* operator->() const { return Get(); }
  bool Is(const Object* object) const { return object && Get() == object; }
  void Reset() { *this = ObjectLink(); }

 private:
  ObjectHandle handle_;
};

template <>
struct FieldCodec<ObjectLink> {
  static constexpr const char* name = "link Object";
  static void Write(const ObjectLink& link, nlohmann::json& out);
};
