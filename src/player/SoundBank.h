#pragma once

#include <array>
#include <string>

#include "platform/content/References.h"

class AudioSource;
class Object;

// The character's fifteen sounds: one clip (a content field "sfx<Name>") and
// one audio source (reported as "source<Name>") per sound, in one table.
class SoundBank {
 public:
  enum Sound : int {
    Swish,
    Plop,
    Splat,
    Destroying,
    Coin,
    Warp,
    Yahoo,
    Ouch,
    Swipe,
    Increase,
    Splash,
    Splash2,
    Bubble,
    Hook,
    HookItem,
    Count
  };
  static constexpr std::array<const char*, Count> names{
      "Swish", "Plop",     "Splat",  "Destroying", "Coin",   "Warp", "Yahoo",   "Ouch",
      "Swipe", "Increase", "Splash", "Splash2",    "Bubble", "Hook", "HookItem"};

  std::array<SoundName, Count> clips;
  std::array<AudioSource*, Count> sources{};

  // One source per clip on `owner`; only the bubbles loop.
  void AddSources(Object& owner);
  AudioSource* Source(Sound sound) const { return sources[sound]; }
  // Plays `sound` at the sound-effect volume × k (silent with the effects off).
  void Play(Sound sound, float k) const;
};
