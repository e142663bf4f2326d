#include "menus/LockBadge.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void LockBadge::Awake() { Refresh(); }

void LockBadge::LateUpdate() { Refresh(); }

Button* LockBadge::FindButton() const {
  for (Object* o = &GetObject(); o; o = o->Parent())
    if (auto* b = o->GetComponent<Button>()) return b;
  return nullptr;
}

void LockBadge::Refresh() {
  // The picture, not the object, is switched: an inactive object would stop this watch.
  auto* image = GetComponent<Image>();
  Button* button = FindButton();
  if (image && button) image->enabled = !button->interactable;
}
