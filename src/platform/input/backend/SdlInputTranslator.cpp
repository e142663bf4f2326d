/*
 * Maps SDL events to input events, one at a time and with no state kept between calls. Translate
 * picks a helper by event type, and each helper returns nullopt for what the game should not see.
 * Positions leave here in pixels with y counted from the bottom, so both finger and mouse
 * positions are flipped on the way.
 */
#include "platform/input/backend/SdlInputTranslator.h"

namespace {
// Relies on KeyCode listing letters, digits and function keys in unbroken runs: A plus 2 must be
// C.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }
}  // namespace

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event, int w, int h) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return Finger(event.tfinger, w, h);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return MouseButton(event.button, h);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // Mouse positions are already in pixels and only need y flipped: in a window 600 high, y 100
      // becomes 500.
      return InputEvent::Make(InputEventKind::MouseMove,
                              {static_cast<float>(event.motion.x), static_cast<float>(h - event.motion.y)});
    case SDL_KEYDOWN: {
      // Holding a key down makes SDL repeat the event; only the first press counts.
      if (event.key.repeat) return std::nullopt;
      KeyCode key = SdlInputTranslator::Key(event.key.keysym.sym);
      if (key == KeyCode::None) return std::nullopt;
      InputEvent e = InputEvent::Make(InputEventKind::Key);
      e.key = key;
      return e;
    }
    case SDL_WINDOWEVENT:
      return Window(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      // Going to the background ends all touches just as losing focus does, since their up events
      // may not arrive.
      return InputEvent::Make(InputEventKind::CancelAll);
    default:
      return std::nullopt;
  }
}

// Scales by the window size as well as flipping: at height 600, a y of 0.25 from the top becomes
// 450 from the bottom.
std::optional<InputEvent> SdlInputTranslator::Finger(const SDL_TouchFingerEvent& f, int w, int h) {
  if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // the mouse reaches us as the mouse
  InputEvent e;
  e.kind = f.type == SDL_FINGERDOWN ? InputEventKind::Down
           : f.type == SDL_FINGERUP ? InputEventKind::Up
                                    : InputEventKind::Move;
  // Both ids are needed, as two touch devices may use the same finger id.
  e.source = {static_cast<int64_t>(f.touchId), static_cast<int64_t>(f.fingerId)};
  // Finger coordinates are fractions of the window, y from the top.
  e.position = {f.x * static_cast<float>(w), (1.0f - f.y) * static_cast<float>(h)};
  return e;
}

std::optional<InputEvent> SdlInputTranslator::MouseButton(const SDL_MouseButtonEvent& m, int h) {
  if (m.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // a touch already reported as a finger
  // The order differs from SDL's own, where middle comes before right. Other buttons get -1 and
  // are dropped below.
  int button = m.button == SDL_BUTTON_LEFT     ? 0
               : m.button == SDL_BUTTON_RIGHT  ? 1
               : m.button == SDL_BUTTON_MIDDLE ? 2
                                               : -1;
  if (button < 0) return std::nullopt;
  InputEvent e;
  e.kind = m.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
  e.button = button;
  e.position = {static_cast<float>(m.x), static_cast<float>(h - m.y)};
  return e;
}

std::optional<InputEvent> SdlInputTranslator::Window(const SDL_WindowEvent& w) {
  if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent::Make(InputEventKind::CancelAll);
  return std::nullopt;
}

KeyCode SdlInputTranslator::Key(SDL_Keycode key) {
  // SDL's codes run without gaps in these three ranges, so the distance from the first key carries
  // over: SDLK_c is 2 past SDLK_a and gives C.
  if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return KeyCode::Escape;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}
