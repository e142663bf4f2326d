#pragma once

#include <SDL2/SDL_events.h>

// The app's life on the device as the sound sees it: SDL's background events.
class SdlAudio {
 public:
  // Pauses on SDL_APP_WILLENTERBACKGROUND and resumes on SDL_APP_DIDENTERFOREGROUND.
  static void HandleEvent(const SDL_Event& event);
};
