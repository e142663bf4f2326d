#pragma once

// The level's reach into the two persistent sound objects: the click of
// "GameSettings" and the music of "GameAudio". Either may be missing (a
// level started on its own); then nothing sounds and play goes on.
class LevelAudio {
 public:
  static void Click();
  static void StopMusic();
  // The level track starts with the level's first character unless it already
  // plays (a restart keeps it going).
  static void StartLevelTrack();
  // Sets both music sources at once; the music component settles them again next frame.
  static void SetMusicVolume(float volume);
};
