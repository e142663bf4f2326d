#pragma once

#include <SDL2/SDL_events.h>

#include <optional>

#include "platform/input/InputEvent.h"

// Turns one SDL event into the input queue's terms: screen pixels with y from
// the bottom. Each physical device keeps one stream: touches that SDL makes
// up from the mouse, and mouse events it makes up from touches, are dropped.
class SdlInputTranslator {
 public:
  static std::optional<InputEvent> Translate(const SDL_Event& event, int screenWidth, int screenHeight);
  // KeyCode::None for keys the game never asks about.
  static KeyCode Key(SDL_Keycode key);

 private:
  static std::optional<InputEvent> Finger(const SDL_TouchFingerEvent& f, int w, int h);
  static std::optional<InputEvent> MouseButton(const SDL_MouseButtonEvent& m, int h);
  static std::optional<InputEvent> Window(const SDL_WindowEvent& w);
};
