/*
 * Works out a sound's length from the file alone, with the extension choosing the reader. A WAV is
 * loaded through SDL and its byte count divided by its byte rate; an Ogg file is read whole and
 * searched for the two places that hold the rate and the sample count. What cannot be worked out
 * comes back as nullopt, which AudioClip::Read treats as an unreadable sound.
 */
#include "platform/audio/SoundFileInfo.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {
// The bytes 44 AC 00 00 give 0xAC44, which is 44100. The caller must have checked that all the
// bytes lie within the data.
uint64_t LittleEndian(const std::vector<char>& data, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(data[at + static_cast<size_t>(i)]);
  return v;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

std::optional<double> SoundFileInfo::Duration(const std::filesystem::path& file) {
  std::string ext = Lower(file.extension().string());
  if (ext == ".wav") return WavDuration(file);
  if (ext == ".ogg") return OggDuration(file);
  return std::nullopt;
}

std::optional<double> SoundFileInfo::WavDuration(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return std::nullopt;
  SDL_FreeWAV(buffer);
  // 16-bit stereo at 44100 Hz is 176400 bytes per second, so 352800 bytes last 2 s.
  double bytesPerSecond =
      static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (bytesPerSecond <= 0) return std::nullopt;
  return length / bytesPerSecond;
}

// Vorbis keeps the sample rate in its first header and the number of samples
// in the granule position of the last page.
std::optional<double> SoundFileInfo::OggDuration(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string_view view(data.data(), data.size());
  size_t id = view.find("\x01vorbis");
  if (id == std::string_view::npos || id + 16 > data.size()) return std::nullopt;
  uint64_t rate = LittleEndian(data, id + 12, 4);  // after the version (4 bytes) and the channel count (1)
  size_t last = view.rfind("OggS");
  if (rate == 0 || last == std::string_view::npos || last + 14 > data.size()) return std::nullopt;
  // The position starts 6 bytes into the page and takes 8, hence the check for 14. 88200 samples
  // at a rate of 44100 make 2 s.
  uint64_t samples = LittleEndian(data, last + 6, 8);
  return static_cast<double>(samples) / static_cast<double>(rate);
}
