/*
 * Runs the component hooks of a frame over the persistent set and the active scene. Track puts a
 * new component in the start queue; RunStarts calls Start when it is ready, and only then do
 * RunUpdates and RunLateUpdates call it, from lists rebuilt when marked dirty. FinishFrame removes
 * destroyed objects and then carries out a requested load. Queue and lists hold raw pointers, so
 * PurgeDestroyed must run before a listed component is freed.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

SceneManager::SceneManager() : active_(std::make_unique<Scene>("Empty")) {}

SceneManager& SceneManager::Instance() {
  static SceneManager manager;
  return manager;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

// There is one slot, so a later request in the same frame replaces the earlier one. An empty name
// counts as no request.
void SceneManager::LoadScene(std::string_view name) { pendingLoad_ = std::string(name); }

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("no scene at build index " + std::to_string(buildIndex));
    return;
  }
  pendingLoad_ = buildList_[buildIndex];
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  // Built aside, so a failed build leaves the current scene in place. The destructor of the
  // dropped scene marks its components and purges them from the start queue.
  auto next = std::make_unique<Scene>(name, BuildIndexOf(name));
  if (!builder_ || !builder_(name, *next)) {
    Log::Error("scene '" + name + "' does not exist");
    return false;
  }
  // The old scene goes before the new one wakes; its OnDestroy already sees the new one.
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::move(next);
  old.reset();
  listsDirty_ = true;
  // A snapshot: an object that marks itself persistent while waking leaves objects_.
  std::vector<Object*> built;
  for (auto& o : active_->objects_) built.push_back(o.get());
  for (Object* o : built) o->FinishBuilding();
  if (onSceneLoaded) onSceneLoaded(*active_);
  return true;
}

Object* SceneManager::Find(std::string_view name) const {
  // The active scene is asked first, so its object wins when the persistent set has one of the
  // same name.
  if (Object* o = active_->Find(name)) return o;
  return persistent_.Find(name);
}

Object* SceneManager::FindWithTag(std::string_view tag) const {
  if (Object* o = active_->FindWithTag(tag)) return o;
  return persistent_.FindWithTag(tag);
}

std::vector<Object*> SceneManager::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  active_->FindAllWithTag(tag, out);
  persistent_.FindAllWithTag(tag, out);
  return out;
}

void SceneManager::Track(Component& c) {
  startQueue_.push_back(&c);
  if (c.Type().hasUpdate || c.Type().hasLateUpdate) listsDirty_ = true;
}

void SceneManager::PurgeDestroyed() {
  auto gone = [](Component* c) { return c->destroyed_; };
  std::erase_if(startQueue_, gone);
  size_t before = updaters_.size() + lateUpdaters_.size();
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  if (updaters_.size() + lateUpdaters_.size() != before) listsDirty_ = true;
}

void SceneManager::RebuildFrameLists() {
  updaters_.clear();
  lateUpdaters_.clear();
  // Persistent objects come first, so their hooks run before those of the active scene. Disabled
  // components and those on inactive objects are listed too: the passes test that each time, and
  // switching them needs no rebuild.
  for (Scene* s : {&persistent_, active_.get()})
    for (auto& o : s->Objects())
      for (auto& c : o->Components()) {
        if (c->destroyed_) continue;
        if (c->Type().hasUpdate) updaters_.push_back(c.get());
        if (c->Type().hasLateUpdate) lateUpdaters_.push_back(c.get());
      }
  listsDirty_ = false;
}

void SceneManager::RunStarts() {
  // Components started now leave the queue; those on inactive objects wait.
  std::vector<Component*> due;
  // Waiting components are packed to the front of the queue in their old order. With A waiting, B
  // ready and C waiting, the queue becomes A, C, kept is 2, and B is due.
  size_t kept = 0;
  for (Component* c : startQueue_) {
    // A component born in frame 10 is ready in frame 11 at the earliest.
    bool ready = c->awoken_ && c->enabled && !c->destroyed_ && c->bornFrame_ < Time::frameCount &&
                 c->object_->ActiveInHierarchy();
    if (ready)
      due.push_back(c);
    else if (!c->started_ && !c->destroyed_)
      startQueue_[kept++] = c;
  }
  startQueue_.resize(kept);
  // Start is called only after the queue is settled, because it may add components, and Track
  // appends to that same queue.
  for (Component* c : due) {
    if (c->started_ || c->destroyed_) continue;
    c->started_ = true;
    c->Start();
  }
}

void SceneManager::RunUpdates() {
  if (listsDirty_) RebuildFrameLists();
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    // The flags are read when the component's turn comes, so an Update that disables a later
    // component takes effect in the same pass.
    if (c->started_ && c->enabled && !c->destroyed_ && c->object_->ActiveInHierarchy()) c->Update();
  }
}

void SceneManager::RunLateUpdates() {
  // A component added during the updates can enter the list here, but its started mark holds it
  // back until Start has run.
  if (listsDirty_) RebuildFrameLists();
  for (size_t i = 0; i < lateUpdaters_.size(); ++i) {
    Component* c = lateUpdaters_[i];
    if (c->started_ && c->enabled && !c->destroyed_ && c->object_->ActiveInHierarchy()) c->LateUpdate();
  }
}

void SceneManager::FinishFrame() {
  persistent_.FlushDestroyed();
  active_->FlushDestroyed();
  if (pendingLoad_.empty()) return;
  // The request is taken out before the load, so one made by an Awake during the load is kept for
  // the next FinishFrame. The clear is needed because a moved-from string has no guaranteed value.
  std::string name = std::move(pendingLoad_);
  pendingLoad_.clear();
  LoadSceneNow(name);
}

void SceneManager::Reset() {
  pendingLoad_.clear();
  listsDirty_ = true;
  active_ = std::make_unique<Scene>("Empty");
  for (auto& o : persistent_.objects_) o->destroyed_ = true;
  // Without this flag FlushDestroyed would return at once and the marked objects would stay.
  persistent_.pendingDestroy_ = true;
  persistent_.FlushDestroyed();
  Scheduler::Instance().Clear();
}

void SceneManager::MovePersistent(Object& root) {
  if (root.persistent_) return;
  Scene& from = *root.scene_;
  std::vector<Object*> subtree{&root};
  // The vector grows while it is walked, which collects the tree level by level: root A with
  // children B and C, and D under B, gives A, B, C, D.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Object* c : subtree[i]->children_) subtree.push_back(c);
  for (Object* o : subtree) {
    o->persistent_ = true;
    // Release answers null for an object that belongs to another scene; it is marked persistent
    // but stays where it is.
    if (auto owned = from.Release(*o)) persistent_.Adopt(std::move(owned));
  }
  // The moved components now belong in the persistent part of the frame order.
  listsDirty_ = true;
}
