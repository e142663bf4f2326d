#pragma once

#include <SDL2/SDL_events.h>

// The SDL device's way into Input: the engine passes it every SDL event it
// polls. Dropped while a replayer drives the input.
class SdlInput {
 public:
  static void HandleEvent(const SDL_Event& event);
};
