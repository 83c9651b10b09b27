/*
 * Turns a whole sound into an Ogg Vorbis stream held in memory. EncodeOgg makes an Encoder, whose
 * constructor writes the headers, feeds it the sound in chunks and takes the bytes from Finish.
 * Packets from libvorbis pass through one Ogg stream, and the pages it gives out gather in a
 * string. Finish must come last and only once, because it ends the stream and moves the string
 * away.
 */
#include "bake/sounds/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace kessfall::bake::sound {
namespace {

constexpr float kQuality = 0.4f;
// The file holds a single stream, so a fixed number can't clash.
constexpr int kStreamNumber = 1;
constexpr size_t kChunkFrames = 4096;

class Encoder {
 public:
  explicit Encoder(size_t channels) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), kRate, kQuality) != 0) {
      throw std::runtime_error("Vorbis refuses the format");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kStreamNumber);

    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushed so that the audio begins on a fresh page, as Vorbis requires.
    WritePages(ogg_stream_flush);
  }
  // The libvorbis structs point to one another, so a copy would refer to the original's members.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    // Cleared in the reverse order of their setup.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  void Write(const Sound& sound, size_t start, size_t frames) {
    float** buffers = vorbis_analysis_buffer(&state_, static_cast<int>(frames));
    for (const Samples& channel : sound) std::copy_n(&channel[start], frames, *buffers++);
    Encode(frames);
  }

  std::string Finish() {
    // Zero frames tells libvorbis that the sound is over, so Write must never be given an empty
    // chunk.
    Encode(0);
    WritePages(ogg_stream_flush);
    return std::move(bytes_);
  }

 private:
  void Encode(size_t frames) {
    vorbis_analysis_wrote(&state_, static_cast<int>(frames));
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) ogg_stream_packetin(&stream_, &packet);
      WritePages(ogg_stream_pageout);
    }
  }

  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page);) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const Sound& sound) {
  Encoder encoder(sound.size());
  // The first channel's length counts for all.
  const size_t frames = sound[0].size();
  for (size_t start = 0; start < frames; start += kChunkFrames) {
    encoder.Write(sound, start, std::min(kChunkFrames, frames - start));
  }
  return encoder.Finish();
}

}  // namespace kessfall::bake::sound
