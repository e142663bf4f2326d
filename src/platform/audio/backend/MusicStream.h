#pragma once

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <memory>
#include <string>

// An Ogg Vorbis file decoded a piece at a time as it plays, in the mixer's own
// format: a track holds a few kilobytes of samples instead of all of them.
class MusicStream {
 public:
  // Null, with `error` saying why, when the file cannot be opened as Ogg Vorbis.
  static std::unique_ptr<MusicStream> Open(const std::filesystem::path& file, bool loop, std::string& error);
  // True when the file starts as an Ogg Vorbis file does.
  static bool IsOggVorbis(const std::filesystem::path& file);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Fills `bytes` of `out` with the next samples. Past the end a looping stream goes on
  // from the beginning, any other fills with silence.
  void Read(Uint8* out, int bytes);

 private:
  explicit MusicStream(bool loop) : loop_(loop) {}
  bool DecodeMore();

  OggVorbis_File file_{};
  bool opened_ = false;
  SDL_AudioStream* convert_ = nullptr;  // from the file's rate and channels to the mixer's
  bool loop_;
  bool ended_ = false;
};
