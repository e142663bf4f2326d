#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class AudioSource;

// The click of the game's buttons, on the persistent object "GameSettings".
class ButtonClick : public Component {
 public:
  SoundName sfxButton{"button_click"};  // the click
  AudioSource* sourceButton = nullptr;  // plays sfxButton once per click

  static void Fields(FieldSet<ButtonClick>& f);

  void Start() override;
  // Plays the click once at the sound-effect volume.
  void PlaySound();

  // The click volume, 0..1, for `sfxValue` percent and the master switch.
  static float Volume(float sfxValue, bool sfxOn);
  // The click on "GameSettings"; without that object buttons stay silent.
  static void PlayOnSettings();
};
