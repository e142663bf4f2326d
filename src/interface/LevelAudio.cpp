#include "interface/LevelAudio.h"

// The music and click components land with the audio subsystem.
void LevelAudio::Click() {}
void LevelAudio::StopMusic() {}
void LevelAudio::SetMusicVolume(float) {}
