/*
 * Encodes a synthetic film picture by picture and hands its bytes out as HTTP replies. makeFilm
 * opens the encoders before the file header is written, since the header needs their parameters,
 * then alternates each picture with enough sound to reach its end, flushes both encoders and
 * writes the trailer. readFile loads the finished file into a string, and rangedReply cuts the
 * asked part out of it, ready to be returned from a LoopbackServer handler.
 */
#pragma once
// Makes short test films with the FFmpeg libraries: each second of picture is one known
// colour (COLOURS, in turn) and the sound is a steady tone. Also serves a film's bytes the
// way a web server does, ranges included.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/LoopbackServer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace testsupport {

struct FilmColour {
  uint8_t r, g, b;
};
inline constexpr FilmColour FILM_COLOURS[] = {{220, 30, 30}, {30, 200, 40}, {40, 60, 220}, {230, 220, 40},
                                              {200, 40, 200}, {30, 200, 210}};

// Width and height should be even, as the chroma planes are filled at half of each.
struct FilmSpec {
  int width = 320, height = 240, fps = 25;
  int seconds = 5;
  bool sound = true;
  double toneHz = 440;
};

// Writes an MP4 (MPEG-4 picture, AAC sound) to `path`; throws on failure.
inline void makeFilm(const std::string& path, const FilmSpec& spec = {}) {
  AVFormatContext* fmt = nullptr;
  if (avformat_alloc_output_context2(&fmt, nullptr, "mp4", path.c_str()) < 0) throw std::runtime_error("mp4 muxer");
  // It throws, so the code after each check can count on that step having worked.
  auto fail = [&](const char* what) {
    avformat_free_context(fmt);
    throw std::runtime_error(what);
  };
  const AVCodec* vc = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!vc) fail("mpeg4 encoder");
  AVStream* vs = avformat_new_stream(fmt, nullptr);
  AVCodecContext* ve = avcodec_alloc_context3(vc);
  ve->width = spec.width;
  ve->height = spec.height;
  ve->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick is one picture, which lets the loop below use the picture number as its pts.
  ve->time_base = {1, spec.fps};
  ve->framerate = {spec.fps, 1};
  ve->gop_size = spec.fps / 2;
  ve->bit_rate = 2000000;
  // MP4 keeps the codec headers in the file header instead of in the stream. The encoder must know
  // this before it is opened.
  if (fmt->oformat->flags & AVFMT_GLOBALHEADER) ve->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(ve, vc, nullptr) < 0) fail("open mpeg4");
  avcodec_parameters_from_context(vs->codecpar, ve);
  // This is only a wish: avformat_write_header may choose another time base, which is why drain
  // rescales every packet.
  vs->time_base = ve->time_base;

  AVCodecContext* ae = nullptr;
  AVStream* as = nullptr;
  if (spec.sound) {
    const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!ac) fail("aac encoder");
    as = avformat_new_stream(fmt, nullptr);
    ae = avcodec_alloc_context3(ac);
    ae->sample_rate = 44100;
    ae->sample_fmt = AV_SAMPLE_FMT_FLTP;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av_channel_layout_copy(&ae->ch_layout, &stereo);
    ae->bit_rate = 128000;
    ae->time_base = {1, 44100};
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER) ae->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(ae, ac, nullptr) < 0) fail("open aac");
    avcodec_parameters_from_context(as->codecpar, ae);
    as->time_base = ae->time_base;
  }
  if (avio_open(&fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) fail("open output");
  // The index first, as films on the web are made, so a cut-off film still plays its start.
  AVDictionary* opts = nullptr;
  av_dict_set(&opts, "movflags", "faststart", 0);
  if (avformat_write_header(fmt, &opts) < 0) fail("header");
  av_dict_free(&opts);

  AVPacket* pkt = av_packet_alloc();
  // Takes out whatever packets the encoder has ready, which may be none or several per frame sent.
  // av_interleaved_write_frame takes over the packet's data and leaves pkt blank, so the same one
  // serves throughout.
  auto drain = [&](AVCodecContext* ctx, AVStream* st) {
    while (avcodec_receive_packet(ctx, pkt) == 0) {
      av_packet_rescale_ts(pkt, ctx->time_base, st->time_base);
      pkt->stream_index = st->index;
      av_interleaved_write_frame(fmt, pkt);
    }
  };
  AVFrame* f = av_frame_alloc();
  f->format = ve->pix_fmt;
  f->width = ve->width;
  f->height = ve->height;
  av_frame_get_buffer(f, 0);
  AVFrame* a = nullptr;
  int64_t samplesDone = 0;
  if (ae) {
    a = av_frame_alloc();
    a->format = ae->sample_fmt;
    // The encoder sets frame_size when it is opened, so it can only be read after that.
    a->nb_samples = ae->frame_size;
    a->sample_rate = ae->sample_rate;
    av_channel_layout_copy(&a->ch_layout, &ae->ch_layout);
    av_frame_get_buffer(a, 0);
  }
  const int total = spec.fps * spec.seconds;
  for (int i = 0; i < total; ++i) {
    // The encoder may still hold the buffer of the previous picture; this gives f its own copy in
    // that case.
    av_frame_make_writable(f);
    // Whole seconds pick the colour, wrapping after the last one: at 25 fps, picture 180 is in
    // second 7, and 7 % 6 gives entry 1, {30, 200, 40}.
    const FilmColour c = FILM_COLOURS[(i / spec.fps) % (sizeof FILM_COLOURS / sizeof FILM_COLOURS[0])];
    // Converts RGB to limited-range YUV. The first colour, {220, 30, 30}, gives about 90.6, 99.9
    // and 211.4, stored as 90, 99 and 211.
    const double y = 0.257 * c.r + 0.504 * c.g + 0.098 * c.b + 16;
    const double u = -0.148 * c.r - 0.291 * c.g + 0.439 * c.b + 128;
    const double v = 0.439 * c.r - 0.368 * c.g - 0.071 * c.b + 128;
    // Rows may be padded, so each one starts at a multiple of linesize and not of the width.
    for (int row = 0; row < spec.height; ++row)
      for (int col = 0; col < spec.width; ++col) f->data[0][row * f->linesize[0] + col] = uint8_t(y);
    for (int row = 0; row < spec.height / 2; ++row)
      for (int col = 0; col < spec.width / 2; ++col) {
        f->data[1][row * f->linesize[1] + col] = uint8_t(u);
        f->data[2][row * f->linesize[2] + col] = uint8_t(v);
      }
    f->pts = i;
    avcodec_send_frame(ve, f);
    drain(ve, vs);
    // Sound up to this picture's end.
    while (ae && samplesDone < int64_t(i + 1) * 44100 / spec.fps) {
      // At 25 fps the first picture ends at sample 1764, so with sound frames of 1024 samples this
      // runs twice and reaches 2048. The surplus counts towards the next picture.
      av_frame_make_writable(a);
      for (int s = 0; s < a->nb_samples; ++s) {
        // The phase comes from the running sample count, so the tone goes on without a click
        // between frames.
        const float val = float(0.4 * std::sin(2 * M_PI * spec.toneHz * double(samplesDone + s) / 44100));
        // The format is planar: each channel has a plane of its own.
        reinterpret_cast<float*>(a->data[0])[s] = val;
        reinterpret_cast<float*>(a->data[1])[s] = val;
      }
      a->pts = samplesDone;
      samplesDone += a->nb_samples;
      avcodec_send_frame(ae, a);
      drain(ae, as);
    }
  }
  // A null frame tells the encoder that no more will come, so it releases the packets it held
  // back. That has to happen before the trailer.
  avcodec_send_frame(ve, nullptr);
  drain(ve, vs);
  if (ae) {
    avcodec_send_frame(ae, nullptr);
    drain(ae, as);
  }
  // With faststart the muxer moves the index to the front here, by a second pass over the file.
  av_write_trailer(fmt);
  av_packet_free(&pkt);
  av_frame_free(&f);
  av_frame_free(&a);
  avcodec_free_context(&ve);
  avcodec_free_context(&ae);
  avio_closep(&fmt->pb);
  avformat_free_context(fmt);
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A reply of `data` for the request: the asked range (206), or the whole body.
inline Reply rangedReply(const std::string& data, const SeenRequest& req, const std::string& type = "video/mp4") {
  // A to of -1 stands for an open end: "bytes=100-" fills only from, and the reply then runs to
  // the last byte.
  long long from = 0, to = -1;
  if (req.range.rfind("bytes=", 0) == 0 && std::sscanf(req.range.c_str() + 6, "%lld-%lld", &from, &to) >= 1) {
    const long long size = (long long)data.size();
    if (from >= size) return Reply(416, "", type).header("Content-Range", "bytes */" + std::to_string(size));
    // Clamps the end to the data: for 1000 bytes, "bytes=900-1999" becomes 900 to 999, a body of
    // 100 bytes.
    if (to < 0 || to >= size) to = size - 1;
    return Reply(206, data.substr(size_t(from), size_t(to - from + 1)), type)
        .header("Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(to) + "/" + std::to_string(size));
  }
  return Reply(200, data, type);
}

}  // namespace testsupport
