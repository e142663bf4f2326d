#pragma once

#include <filesystem>
#include <optional>

// Reads how long a sound file plays without opening an audio device, so the
// silent back end knows when a one-shot ends.
class SoundFileInfo {
 public:
  // Seconds of sound in a WAV or Ogg Vorbis file; nullopt when it cannot tell.
  static std::optional<double> Duration(const std::filesystem::path& file);

 private:
  static std::optional<double> WavDuration(const std::filesystem::path& file);
  static std::optional<double> OggDuration(const std::filesystem::path& file);
};
