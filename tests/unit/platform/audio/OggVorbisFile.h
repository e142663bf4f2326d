/*
 * Generates a tone and encodes it with libvorbis, writing the result to disk as Ogg pages. Samples
 * go into the analysis buffer, come out as blocks, become packets through the bitrate manager and
 * are written whenever the Ogg stream has a page ready. The set-up calls build on one another, so
 * the clears at the end run in the opposite order.
 */
#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace audio_files {

// An Ogg Vorbis file of `frames` frames: a 440 Hz tone rising from silence, so every
// stretch of it differs from the next. False when the encoder refuses the format.
inline bool WriteOggVorbis(const std::filesystem::path& path, int rate, int channels, long frames) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.3f) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_page page;
  auto writePage = [&out](const ogg_page& p) {
    out.write(reinterpret_cast<const char*>(p.header), p.header_len);
    out.write(reinterpret_cast<const char*>(p.body), p.body_len);
  };
  ogg_packet id, comments, books;
  vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &books);
  // A decoder needs these three header packets first and in this order; the flush after them ends
  // their page, so the sound starts on a fresh one.
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &books);
  while (ogg_stream_flush(&stream, &page)) writePage(page);
  const long kStep = 1024;
  for (long done = 0;; done += kStep) {
    const long count = std::min(kStep, frames - done);  // none left: the end is written
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(done + i) / rate;
        // The factor grows with the frame number: halfway through, the peak is 0.25 of full scale.
        const float v = static_cast<float>(0.5 * (done + i) / frames * std::sin(2.0 * M_PI * 440.0 * t));
        for (int c = 0; c < channels; ++c) buffer[c][i] = c == 0 ? v : -v;
      }
    }
    // With 30000 frames the last 304 go in at done = 29696; the next turn has 30000 - 30720 =
    // -720, which is raised to 0.
    vorbis_analysis_wrote(&dsp, static_cast<int>(std::max(0L, count)));  // 0: the end
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) writePage(page);
      }
    }
    // Leaves only after the blocks released by the end mark have been drained.
    if (count <= 0) break;
  }
  while (ogg_stream_flush(&stream, &page)) writePage(page);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return true;
}

}  // namespace audio_files
