#pragma once

#include <optional>
#include <string_view>

// Keys the game asks about. The device's back key arrives as Escape and its
// menu key as Menu, so phone and desktop share one code path.
enum class KeyCode {
  None,
  Escape,
  Menu,
  Space,
  Return,
  Backspace,
  Tab,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// Names as recorded input files spell them ("Escape", "Space", "A", "Alpha1").
class KeyCodes {
 public:
  static std::string_view Name(KeyCode key);
  static std::optional<KeyCode> FromName(std::string_view name);
};
