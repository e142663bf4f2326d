#pragma once

#include <vector>

class AudioSource;
class ClipSamples;

// Opens the mixer, or runs silently when asked to or when no device opens; the
// sources keep the same state either way. Sound runs on real time (it plays
// on while the game is paused) and stops only while the app is in the background.
class AudioSystem {
 public:
  // Returns true when sound is really heard.
  static bool Init(bool silent);
  static void Shutdown();
  // Before the process ends: every channel stopped and every clip dropped, the device
  // left for the end of the process to close. Closing it makes SDL wait out almost three
  // of its buffers (about 60 ms) that a player quitting would wait for too.
  static void SilenceForExit();
  static bool IsSilent();  // also before Init

  // For the app going to the background and coming back (the device's events
  // arrive through audio/backend/SdlAudio).
  static void PauseAll();
  static void ResumeAll();
  static bool IsPausedAll();

  // Seconds of real time that sound has run: frozen while paused in the background.
  static double Clock();

  // What plays now, for tests and reports.
  static std::vector<const AudioSource*> PlayingSources();

  // Channel bookkeeping for AudioSource. A channel is only touched by the
  // source that started it, so a finished sound never silences its successor.
  static int Play(const ClipSamples* samples, bool loop, float volume, const AudioSource* owner);
  static void Halt(int channel, const AudioSource* owner);
  static void PauseChannel(int channel, const AudioSource* owner);
  static void ResumeChannel(int channel, const AudioSource* owner);
  static void SetVolume(int channel, const AudioSource* owner, float volume);
  static void Register(const AudioSource* source);
  static void Unregister(const AudioSource* source);

 private:
  static bool Owns(int channel, const AudioSource* owner);
};
