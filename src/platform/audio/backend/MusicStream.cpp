#include "platform/audio/backend/MusicStream.h"

#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <fstream>

namespace {
constexpr int kPieceBytes = 4096;  // decoded per step: a few milliseconds of sound
}  // namespace

bool MusicStream::IsOggVorbis(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[4] = {};
  return in.read(head, sizeof head) && std::memcmp(head, "OggS", 4) == 0;
}

std::unique_ptr<MusicStream> MusicStream::Open(const std::filesystem::path& file, bool loop,
                                               std::string& error) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
    error = "the mixer is not open";
    return nullptr;
  }
  std::unique_ptr<MusicStream> stream(new MusicStream(loop));
  if (int code = ov_fopen(file.c_str(), &stream->file_); code != 0) {
    error = "not an Ogg Vorbis file (" + std::to_string(code) + ")";
    return nullptr;
  }
  stream->opened_ = true;
  const vorbis_info* info = ov_info(&stream->file_, -1);
  if (!info || info->channels <= 0 || info->rate <= 0) {
    error = "no sound in the Ogg Vorbis file";
    return nullptr;
  }
  stream->convert_ =
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                         format, static_cast<Uint8>(channels), rate);
  if (!stream->convert_) {
    error = SDL_GetError();
    return nullptr;
  }
  return stream;
}

MusicStream::~MusicStream() {
  if (convert_) SDL_FreeAudioStream(convert_);
  if (opened_) ov_clear(&file_);
}

// One more piece of the file into the converter; false once nothing more will come.
bool MusicStream::DecodeMore() {
  if (ended_) return false;
  char piece[kPieceBytes];
  int section = 0;
  bool restarted = false;
  for (;;) {
    long got = ov_read(&file_, piece, sizeof piece, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (got > 0) return SDL_AudioStreamPut(convert_, piece, static_cast<int>(got)) == 0;
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder goes on after it
    // The end (or a broken file): a loop starts over once, unless the file gave nothing at all.
    if (got == 0 && loop_ && !restarted && ov_pcm_seek(&file_, 0) == 0) {
      restarted = true;
      continue;
    }
    ended_ = true;
    SDL_AudioStreamFlush(convert_);  // what the converter still holds comes out
    return false;
  }
}

void MusicStream::Read(Uint8* out, int bytes) {
  int filled = 0;
  while (filled < bytes) {
    int got = SDL_AudioStreamGet(convert_, out + filled, bytes - filled);
    if (got > 0) {
      filled += got;
      continue;
    }
    if (got < 0 || !DecodeMore()) {
      // Flushed: the converter's last bytes, then silence.
      while (filled < bytes && (got = SDL_AudioStreamGet(convert_, out + filled, bytes - filled)) > 0)
        filled += got;
      break;
    }
  }
  std::memset(out + filled, 0, static_cast<size_t>(bytes - filled));
}
