#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

// Watched objects whose pose changed since their watchers last heard of it. A
// move only notes the object, once however often it moves; the watchers hear
// of it when one of them asks (the physics world, before each pass), so the
// frame's game code never reaches into the watchers' memory.
class MovedObjects {
 public:
  static void Note(Object& o) {
    if (o.movedRound_ == round_) return;
    o.movedRound_ = round_;
    o.movedNote_ = static_cast<int>(list_.size());
    list_.push_back(&o);
  }
  // The object is no longer watched, or goes away.
  static void Forget(Object& o);
  // Tells the watchers of every noted object, then empties the list.
  static void TellWatchers();
  // Empties the list untold, for a watcher that looks at everything anyway.
  static void Drop();
  static std::size_t Count() { return list_.size(); }

 private:
  static inline std::vector<Object*> list_;
  static inline unsigned round_ = 1;  // an object is on the list when its round is this one
};
