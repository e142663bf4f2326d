/*
 * Takes objects off the list one by one or all at once; a new round unmarks every noted object
 * without visiting it.
 */
#include "platform/core/MovedObjects.h"

void MovedObjects::Forget(Object& o) {
  if (o.movedRound_ != round_) return;
  // Blanked, not erased, so the places stored in the other objects stay right.
  list_[o.movedNote_] = nullptr;
  o.movedRound_ = 0;
}

void MovedObjects::TellWatchers() {
  for (Object* o : list_)
    if (o) o->TellPoseChanged();
  Drop();
}

void MovedObjects::Drop() {
  list_.clear();
  if (++round_ == 0) round_ = 1;  // 0 is never a live round
}
