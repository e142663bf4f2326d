#pragma once

#include "platform/content/FieldCodec.h"

class Object;
class Component;

// A run-time link to a scene object that may be removed while it is held: a
// used-up sign removes itself after its fade, yet the character still knows
// it as the last sign it touched. Get() answers null from the moment the
// object is marked for removal, and never touches freed memory.
class ObjectLink {
 public:
  ObjectLink() = default;
  ObjectLink(Object* object);  // NOLINT: links are assigned like pointers

  Object* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  Object* operator->() const { return Get(); }
  bool Is(const Object* object) const { return object && Get() == object; }
  void Reset() { *this = ObjectLink(); }

 private:
  Object* object_ = nullptr;
  const Component* probe_ = nullptr;  // first component when linked, to tell a reused address apart
};

template <>
struct FieldCodec<ObjectLink> {
  static constexpr const char* name = "link Object";
  static void Write(const ObjectLink& link, nlohmann::json& out);
};
