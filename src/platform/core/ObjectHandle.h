#pragma once

#include <memory>

class Object;

// A reference to an object that may be removed while it is held (a used-up
// sign fades and goes). Get() answers null from the moment the object is
// marked for removal and never touches freed memory, however the address is
// reused later.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(Object* object);  // NOLINT: handles are assigned like pointers

  Object* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectHandle& o) const { return Get() == o.Get(); }

 private:
  std::weak_ptr<Object* const> token_;
};
