/*
 * Passes the app's moves to and from the background on to AudioSystem.
 */
#include "platform/audio/backend/SdlAudio.h"

#include "platform/audio/AudioSystem.h"

void SdlAudio::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_APP_WILLENTERBACKGROUND) AudioSystem::PauseAll();
  if (event.type == SDL_APP_DIDENTERFOREGROUND) AudioSystem::ResumeAll();
}
