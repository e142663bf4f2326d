#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

// Holds the active scene and the persistent set, and runs the component hooks
// of one frame in the engine's order. Scene loads requested during a frame
// happen at its end.
class SceneManager {
 public:
  // Builds the objects of a scene into `scene`; returns false if the scene does not exist.
  using SceneBuilder = std::function<bool(const std::string& name, Scene& scene)>;

  static SceneManager& Instance();

  void SetBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  const std::vector<std::string>& BuildList() const { return buildList_; }
  int BuildIndexOf(std::string_view name) const;  // -1 when outside the list

  // Requests a load at the end of the frame. Unknown names are reported when
  // the load happens, and the current scene stays.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  // Loads at once (start-up and tests). Returns false if the scene does not exist.
  bool LoadSceneNow(const std::string& name);
  bool HasPendingLoad() const { return !pendingLoad_.empty(); }
  // Fired after a scene has been built and woken.
  std::function<void(Scene&)> onSceneLoaded;

  Scene& Active() { return *active_; }
  Scene& Persistent() { return persistent_; }
  const std::string& ActiveName() const { return active_->Name(); }
  int ActiveBuildIndex() const { return active_->BuildIndex(); }

  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;

  // The frame's component passes.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  template <class F>
  void ForEachActiveComponent(F&& f);

  // New components wait for Start; those with per-frame hooks join the frame's lists.
  void Track(Component& c);
  // Drops destroyed components from the lists before they are freed.
  void PurgeDestroyed();
  // Removals, then a requested load.
  void FinishFrame();
  // Drops every scene, the persistent set included (tests and shutdown).
  void Reset();

 private:
  SceneManager();
  void MovePersistent(Object& o);
  void RebuildFrameLists();

  friend class Object;
  // Declared before the scenes: a scene's destructor still purges them.
  std::vector<Component*> startQueue_;    // added, not yet started
  std::vector<Component*> updaters_;      // components with Update, in object order
  std::vector<Component*> lateUpdaters_;  // components with LateUpdate, in object order
  bool listsDirty_ = true;
  SceneBuilder builder_;
  std::vector<std::string> buildList_;
  std::unique_ptr<Scene> active_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::string pendingLoad_;
};

template <class F>
void SceneManager::ForEachActiveComponent(F&& f) {
  for (Scene* s : {&persistent_, active_.get()}) {
    auto& objs = s->Objects();
    for (size_t i = 0; i < objs.size(); ++i) {
      Object& o = *objs[i];
      if (o.IsDestroyed() || !o.ActiveInHierarchy()) continue;
      auto& comps = o.Components();
      for (size_t j = 0; j < comps.size(); ++j) f(*comps[j]);
    }
  }
}
