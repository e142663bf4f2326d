#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

// The objects of one loaded scene (or of the persistent set). Objects are
// created here and removed at the end of the frame in which they were destroyed.
class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }

  // A new active object; its components' Awake runs as they are added.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Room for `count` more objects, when the loader knows how many it builds.
  void Reserve(size_t count) { objects_.reserve(objects_.size() + count); }
  // Marks the object and its children for removal at the end of the frame.
  void Destroy(Object& o);
  // Removes marked objects now (the end of the frame).
  void FlushDestroyed();

  // Lookups see active objects only, as the game expects of them.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;

  // All live objects in creation order (children included).
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
  std::vector<Object*> Roots() const;

 private:
  friend class Object;
  friend class SceneManager;
  std::unique_ptr<Object> Release(Object& o);
  void Adopt(std::unique_ptr<Object> o);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> objects_;
  bool pendingDestroy_ = false;
};
