#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ScenePool.h"
#include "platform/core/Vec.h"

class Object;
class Transform;
class Collider;
struct ComponentType;
class Overlay;

// A solid contact as the game sees it: the other collider and the world points.
struct Collision {
  Collider* collider = nullptr;  // the other object's shape
  Object* other = nullptr;
  std::vector<Vec2> contacts;  // world points, at least one for polygon and circle contacts
};

// Game logic lives in components. The engine calls the hooks in the frame order
// of the engine layer; a component never outlives its object.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  // Scenes come and go whole: components live in the scene pool (an over-aligned type does not).
  static void* operator new(std::size_t size) { return ScenePool::New(size); }
  static void operator delete(void* block, std::size_t size) { ScenePool::Delete(block, size); }
  static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* block, std::size_t size, std::align_val_t a) {
    ::operator delete(block, size, a);
  }
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Creation: when the object is created, or first activated if it starts inactive.
  virtual void Awake() {}
  // First frame: before the component's first per-frame step.
  virtual void Start() {}
  virtual void Update() {}
  // After every object has run its Update.
  virtual void LateUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // Immediate-mode overlay drawing after the scene has been drawn.
  virtual void OnGUI(Overlay&) {}
  // Called once when the object or component is removed.
  virtual void OnDestroy() {}

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  const std::string& Tag() const;
  const ComponentType& Type() const { return *type_; }

  // An inactive component gets no Update/LateUpdate/OnGUI (contacts still arrive,
  // as players of other engines expect).
  bool enabled = true;
  bool IsActiveAndEnabled() const;

  // Runs the registered operation `name` of this component after `delay` seconds
  // of game time. An unregistered name is a programming error and throws.
  void Invoke(std::string_view name, float delay);
  // Runs it first after `delay` seconds, then every `repeatRate` seconds.
  void InvokeRepeating(std::string_view name, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  template <class T>
  T* GetComponent() const;

 private:
  friend class Object;
  friend class SceneManager;
  friend class Engine;
  friend class Scene;
  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  int bornFrame_ = 0;  // frame in which it was added; Start waits for a later frame
};
