#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

// Small sound files written by the tests themselves.
namespace audio_files {

inline void Put(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// 16-bit mono silence.
inline void WriteWav(const std::filesystem::path& path, int rate, int samples) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  uint32_t data = static_cast<uint32_t>(samples) * 2;
  out << "RIFF";
  Put(out, 36 + data, 4);
  out << "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate) * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out << "data";
  Put(out, data, 4);
  for (uint32_t i = 0; i < data; ++i) out.put(0);
}

// Just the parts of an Ogg Vorbis file that carry its length: the rate in the
// identification header and the sample count of the last page.
inline void WriteOggHeaders(const std::filesystem::path& path, uint32_t rate, uint64_t samples) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << "OggS";
  out << std::string(22, '\0');
  out << "\x01vorbis";
  Put(out, 0, 4);  // version
  Put(out, 2, 1);  // channels
  Put(out, rate, 4);
  out << std::string(40, '\x55');
  out << "OggS";
  out.put(0);
  out.put(4);  // last page
  Put(out, static_cast<uint32_t>(samples), 4);
  Put(out, static_cast<uint32_t>(samples >> 32), 4);
  out << std::string(20, '\0');
}

// A content folder of its own with two sounds: sounds/tick.wav (0.5 s) and
// music/menu.wav (2 s).
class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Log::Clear();
    previousContent = Paths::ContentDir();
    content = std::filesystem::temp_directory_path() / ("tapway_audio_content_" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    WriteWav(content / "sounds" / "tick.wav", 22050, 11025);
    WriteWav(content / "music" / "menu.wav", 22050, 44100);
    Paths::SetContentDir(content);
  }
  void TearDown() override {
    AudioSystem::Shutdown();
    Paths::SetContentDir(previousContent);
    std::filesystem::remove_all(content);
  }

  std::filesystem::path content, previousContent;
  Scene scene{"Test"};
};

}  // namespace audio_files
