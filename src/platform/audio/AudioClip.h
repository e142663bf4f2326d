#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class ChunkDecoder;
class ClipSamples;

// A sound loaded once per name and shared by every source that plays it.
// Names are those of content fields: "swish" is content/sounds/swish.wav (or
// .ogg), "music/menu" is content/music/menu.ogg (or .wav).
class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }  // seconds
  // Null in the silent back end, and while music still decodes.
  const ClipSamples* Samples() const;
  // Music in WAV decodes on the side: true until its samples (or its failure) are in.
  // Ogg Vorbis music is read from its file as it plays, never held whole.
  bool Decoding() const;

  // Cached. nullptr, with one log line, when no file of that name can be read.
  static AudioClip* Load(std::string_view name);
  // A clip with no file behind it, for tests and tools; replaces a cached one.
  static AudioClip* AddSilent(std::string name, float seconds);
  // The file a name resolves to, or an empty path.
  static std::filesystem::path PathFor(std::string_view name);
  static void ClearCache();

 private:
  AudioClip(std::string name, float length, std::unique_ptr<ClipSamples> samples);
  static AudioClip* Read(const std::string& name);
  void TakeDecoded() const;

  std::string name_;
  float length_ = 0.0f;
  mutable std::unique_ptr<ClipSamples> samples_;
  std::filesystem::path file_;
  mutable std::unique_ptr<ChunkDecoder> decoder_;
};
