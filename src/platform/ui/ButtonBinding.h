#pragma once

#include <functional>

#include "platform/content/References.h"
#include "platform/ui/Button.h"

// Binds a screen's button to one of its operations; a button the content does not give is skipped.
namespace ButtonBinding {
inline void Bind(const ComponentRef<Button>& button, std::function<void()> onClick) {
  if (Button* b = button.get()) b->onClick = std::move(onClick);
}
template <class Owner>
void Bind(const ComponentRef<Button>& button, Owner* owner, void (Owner::*op)()) {
  Bind(button, [owner, op] { (owner->*op)(); });
}
}  // namespace ButtonBinding
