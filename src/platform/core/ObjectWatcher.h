#pragma once

class Object;

// Hears when an object's world pose or its activity in the tree changes, so a
// subsystem can keep a list of what to bring up to date instead of looking at
// every object each frame. Activity changes are told at once; pose changes
// when MovedObjects::TellWatchers is called. Watchers of one object form a
// chain through the object.
class ObjectWatcher {
 public:
  virtual void PoseChanged() = 0;
  virtual void ActivityChanged() = 0;

 protected:
  ~ObjectWatcher() = default;

 private:
  friend class Object;
  ObjectWatcher* nextWatcher_ = nullptr;
};
