#pragma once

#include <SDL2/SDL_events.h>

#include <vector>

struct Mix_Chunk;
class AudioSource;

// Opens SDL_mixer, or runs silently when asked to or when no device opens; the
// sources keep the same state either way. Sound runs on real time (it plays
// on while the game is paused) and stops only while the app is in the background.
class AudioSystem {
 public:
  // Returns true when sound is really heard.
  static bool Init(bool silent);
  static void Shutdown();
  static bool IsSilent();  // also before Init

  // For the app going to the background and coming back.
  static void PauseAll();
  static void ResumeAll();
  static bool IsPausedAll();
  // Pauses on SDL_APP_WILLENTERBACKGROUND and resumes on SDL_APP_DIDENTERFOREGROUND.
  static void HandleEvent(const SDL_Event& event);

  // Seconds of real time that sound has run: frozen while paused in the background.
  static double Clock();

  // What plays now, for tests and reports.
  static std::vector<const AudioSource*> PlayingSources();

  // Channel bookkeeping for AudioSource. A channel is only touched by the
  // source that started it, so a finished sound never silences its successor.
  static int PlayChunk(Mix_Chunk* chunk, bool loop, float volume, const AudioSource* owner);
  static void Halt(int channel, const AudioSource* owner);
  static void PauseChannel(int channel, const AudioSource* owner);
  static void ResumeChannel(int channel, const AudioSource* owner);
  static void SetVolume(int channel, const AudioSource* owner, float volume);
  static void Register(const AudioSource* source);
  static void Unregister(const AudioSource* source);

 private:
  static bool Owns(int channel, const AudioSource* owner);
};
