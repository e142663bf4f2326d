#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/ObjectWatcher.h"
#include "platform/core/ScenePool.h"
#include "platform/core/Transform.h"

class Scene;
struct ComponentType;

// A scene object: name, tag, active flag, a place in the tree, a transform and
// components. Objects are owned by their scene and created through it.
class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // Scenes come and go whole: objects live in the scene pool.
  static void* operator new(std::size_t size) { return ScenePool::New(size); }
  static void operator delete(void* block, std::size_t size) { ScenePool::Delete(block, size); }

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31, for line-cast masks
  Transform transform{*this};

 private:
  // Read on every move and every frame: kept beside the transform.
  Object* parent_ = nullptr;
  ObjectWatcher* watchers_ = nullptr;
  unsigned movedRound_ = 0;  // MovedObjects' round in which this object was noted
  int movedNote_ = -1;       // its place in MovedObjects' list during that round
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // this object and all its parents are active (destruction aside)
  bool destroyed_ = false;

 public:
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
  void SetActive(bool active);

  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  // `keepWorld` keeps the world pose; otherwise the local values stay.
  void SetParent(Object* parent, bool keepWorld = false);
  Object* FindChild(std::string_view childName) const;  // direct children, then "a/b" paths
  std::string Path() const;                             // "Root/Child/Leaf"

  Scene& GetScene() const { return *scene_; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Object* child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* AddComponent() {
    ComponentType bare;  // used only if no table registered T
    bare.type = std::type_index(typeid(T));
    DetectHooks<T>(bare);
    return static_cast<T*>(AddComponent(std::make_unique<T>(), std::move(bare)));
  }
  Component* AddComponent(std::unique_ptr<Component> c, ComponentType bareType);
  // Adds a component of a registered type by its content name (the loader's way).
  Component* AddComponentByName(std::string_view typeName);
  Component* AddComponentOfType(const ComponentType& type) { return Attach(type.create(), type); }
  // Room for `count` components, when the loader knows how many follow.
  void ReserveComponents(size_t count) { components_.reserve(count); }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // While building, added components wait with Awake until FinishBuilding, so
  // the loader can set their fields first.
  void BeginBuilding() { building_ = true; }
  void FinishBuilding();

  // Expires when the object is freed; ObjectHandle holds it weakly.
  const std::shared_ptr<Object* const>& LifeToken() const;
  // Whether an object lives at this address now (a check for raw pointers).
  static bool Exists(const Object* object);
  static bool Exists(const Transform* transform);

  // Marks the object to survive scene loads (moves it to the persistent set).
  void DontDestroyOnLoad();
  bool Persistent() const { return persistent_; }

  // A watcher hears of pose and activity changes until it stops watching.
  void Watch(ObjectWatcher& watcher);
  void Unwatch(ObjectWatcher& watcher);

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Transform;
  friend class MovedObjects;
  void MarkPoseChanged();
  void TellPoseChanged() const;
  void TellActivityChanged() const;
  // Follows a change of activeSelf or of the parent down the tree.
  void RefreshActivity();
  void Activate();  // runs Awake of components that have not had it
  Component* Attach(std::unique_ptr<Component> c, const ComponentType& type);

  Scene* scene_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool persistent_ = false;
  bool building_ = false;                             // set while the loader fills fields, so Awake waits
  mutable std::shared_ptr<Object* const> lifeToken_;  // made when the first handle asks for it
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
