#include "platform/input/backend/SdlInput.h"

#include "platform/input/Input.h"
#include "platform/input/backend/SdlInputTranslator.h"

void SdlInput::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    if (Input::Replayer()) return;  // a replay alone drives the game, or it would not repeat itself
    float notches = event.wheel.preciseY;
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    Input::FeedWheel(notches);
    return;
  }
  if (auto e = SdlInputTranslator::Translate(event, Input::ScreenWidth(), Input::ScreenHeight()))
    Input::FeedFromDevice(*e);
}
