#pragma once

#include <string_view>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class AudioSource;
class Object;

// The background music on the persistent object "GameAudio": one looping
// track for the menus and the credits, one for the levels. There is one for
// the whole run; a second copy removes itself as it is created.
class MusicPlay : public Component {
 public:
  static MusicPlay* Instance;  // the one music component

  SoundName musicMainMenu{"music/menu"};  // menus and credits
  SoundName musicIngame{"music/level"};   // levels
  AudioSource* menuSource = nullptr;      // plays musicMainMenu, looping
  AudioSource* ingameSource = nullptr;    // plays musicIngame, looping
  Object* player = nullptr;               // "Player" of the first scene, if any; not used further
  float fadeValue = 0.0f;                 // fade-in of the level track, 0..100
  float fadeSpeed = 0.0f;                 // growth of fadeValue per second

  static void Fields(FieldSet<MusicPlay>& f);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Starts the track of the current scene's context from the beginning.
  void Play();
  // Stops the menu track in "MainMenu", the level track anywhere else.
  void Stop();

  // "MainMenu" and "Credits" play the menu track; every other scene the level track.
  static bool IsMenuContext(std::string_view sceneName);
  // The settled volumes, 0..1, for `musicValue` percent and the master switch.
  static float MenuVolume(float musicValue, bool musicOn);
  static float LevelVolume(float musicValue, bool musicOn, float fadeValue);

 private:
  void AttachSources();
  bool duplicate_ = false;
};
