/*
 * Owns a scene's objects in one flat list, whatever their place in the tree, and removes them in
 * two steps. Destroy marks an object and its descendants; FlushDestroyed later calls OnDestroy on
 * woken components, unlinks the objects from surviving parents and frees them. Lookups scan the
 * list in order and skip what is inactive or marked. Release and Adopt pass ownership to another
 * scene without freeing the object.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"

Scene::~Scene() {
  // Components may look at their objects while they go: tell all first, then free.
  for (auto& o : objects_)
    for (auto& c : o->components_) {
      Scheduler::Instance().Cancel(*c);
      if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();  // a component that never woke has nothing to undo
      }
    }
  // The purge reads the marks through raw pointers, so it has to run while the components still
  // exist.
  SceneManager::Instance().PurgeDestroyed();
  for (auto& o : objects_) o->children_.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object& o = *owned;
  objects_.push_back(std::move(owned));
  if (parent) o.SetParent(parent);
  return o;
}

void Scene::Destroy(Object& o) {
  if (o.destroyed_) return;
  o.destroyed_ = true;
  // The flag goes to the object's own scene, which need not be this one: the object may have moved
  // to the persistent set.
  o.scene_->pendingDestroy_ = true;
  o.TellActivityChanged();
  for (Object* child : o.children_) Destroy(*child);
}

void Scene::FlushDestroyed() {
  if (!pendingDestroy_) return;
  pendingDestroy_ = false;
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (!o.destroyed_) continue;
    for (auto& c : o.components_) {
      Scheduler::Instance().Cancel(*c);
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  }
  SceneManager::Instance().PurgeDestroyed();
  // Each test reads the parent's mark, so the unlinking is finished before the erase below frees
  // anything.
  for (auto& o : objects_)
    if (o->destroyed_ && o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

Object* Scene::Find(std::string_view name) const {
  size_t slash = name.find('/');
  if (slash != std::string_view::npos) {
    // The first part may name an active object at any depth, not just a root. For "Door/Knob" only
    // the first active "Door" is searched; if it has no "Knob", the answer is null.
    Object* root = Find(name.substr(0, slash));
    Object* found = root ? root->FindChild(name.substr(slash + 1)) : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
  }
  for (auto& o : objects_)
    if (o->name == name && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

// Appends without clearing, which lets SceneManager gather the matches of two scenes in one
// vector.
void Scene::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
  for (auto& o : objects_)
    if (o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
}

std::vector<Object*> Scene::Roots() const {
  std::vector<Object*> roots;
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyed_) roots.push_back(o.get());
  return roots;
}

// Answers null if the object is not in this scene. The object keeps its old scene pointer and its
// tree links; Adopt sets the new scene.
std::unique_ptr<Object> Scene::Release(Object& o) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &o; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<Object> o) {
  o->scene_ = this;
  objects_.push_back(std::move(o));
}
