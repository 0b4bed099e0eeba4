/*
 * Decodes a film with libav on one worker thread into two short queues, pictures scaled to fit a
 * box and 16-bit stereo sound, which the owner empties by its own clock. The worker runs openFilm
 * once and then decodeLoop until stop_ is set. Queues, seek request and state are shared under
 * mu_; cv_ wakes the worker when there is room or a seek, and wakes waitFor when there is
 * something to show. A seek raises generation_, which tells the worker that what it is decoding is
 * out of date. The worker uses Av until it is joined.
 */
#include "platform/media/FilmDecoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {

namespace {
constexpr int IO_BUFFER = 1 << 16;
// Sound beyond this is never queued, whatever the pictures do (a film with little picture).
constexpr double HARD_SOUND_SECONDS = 4;
}  // namespace

struct FilmDecoder::Av {
  AVFormatContext* fmt = nullptr;
  AVIOContext* io = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  int videoIndex = -1, soundIndex = -1;
  SwsContext* sws = nullptr;
  SwrContext* swr = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int outW = 0, outH = 0;
  double startTime = 0;  // the film's first time stamp, shown as 0
  // The last seek target in film time; what is decoded from before it is dropped.
  double skipBefore = 0;
  int64_t pos = 0;       // where the input stands
  // Given to libav as the callbacks' opaque pointer, and it points at pos in this same object, so
  // an Av must not move while io is in use.
  std::pair<FilmInput*, int64_t*> ioState{nullptr, nullptr};
  ~Av() {
    // The film closes before its input, which it may still refer to. Because the input is a custom
    // one, closing the film does not free it. The calls further down accept null, so a film that
    // failed halfway through opening is cleaned up here too.
    if (fmt) avformat_close_input(&fmt);
    if (io) {
      // libav may have replaced the buffer given to it at the start, so the current one is freed
      // through io.
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
    avcodec_free_context(&video);
    avcodec_free_context(&sound);
    sws_freeContext(sws);
    swr_free(&swr);
    av_packet_free(&packet);
    av_frame_free(&frame);
  }
};

FilmDecoder::FilmDecoder(Options options) : options_(std::move(options)), av_(std::make_unique<Av>()) {
  // The library's own chatter stays out of the game's output; failures reach the trace.
  static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
  (void)quiet;
  // Started last, because run uses av_ and options_ at once.
  worker_ = std::thread([this] { run(); });
}

FilmDecoder::~FilmDecoder() {
  {
    std::lock_guard lock(mu_);
    // Set under the lock so that the worker cannot test its wait condition, miss the change and
    // then sleep through the notification.
    stop_ = true;
  }
  cv_.notify_all();
  // The worker must have ended before av_ is freed, since it uses those objects without a lock.
  if (worker_.joinable()) worker_.join();
  av_.reset();
}

FilmDecoder::State FilmDecoder::state() const {
  std::lock_guard lock(mu_);
  return state_;
}

std::string FilmDecoder::error() const {
  std::lock_guard lock(mu_);
  return error_;
}

void FilmDecoder::setFailed(const std::string& why) {
  {
    std::lock_guard lock(mu_);
    state_ = State::Failed;
    error_ = why;
  }
  cv_.notify_all();
}

// Only leaves a request; the worker moves the input later. Until it takes the request up,
// seekWanted_ makes the take methods return nothing. The new generation keeps a picture still
// being decoded for the old place out of the emptied queue, and clearing endOfInput_ lets decoding
// resume after the film had ended.
void FilmDecoder::seek(double seconds) {
  {
    std::lock_guard lock(mu_);
    seekWanted_ = true;
    seekTo_ = std::max(0.0, seconds);
    ++generation_;
    pictures_.clear();
    sound_.clear();
    soundQueued_ = 0;
    endOfInput_ = false;
  }
  cv_.notify_all();
}

bool FilmDecoder::finished() const {
  std::lock_guard lock(mu_);
  // The end of the input is not enough: pictures still queued have to be taken first, and a
  // waiting seek means more will come. Queued sound does not count.
  return state_ == State::Failed || (endOfInput_ && !seekWanted_ && pictures_.empty());
}

bool FilmDecoder::brokeOff() const {
  std::lock_guard lock(mu_);
  return brokeOff_;
}

bool FilmDecoder::hasPicture() const {
  std::lock_guard lock(mu_);
  return !seekWanted_ && !pictures_.empty();
}

// Gives the latest picture that is due and drops the earlier ones. With 0.00, 0.04 and 0.08 queued
// and the clock at 0.05, out gets 0.04 and 0.08 stays. When it returns false, out is untouched.
bool FilmDecoder::takePicture(double clock, FilmPicture& out) {
  bool got = false;
  {
    std::lock_guard lock(mu_);
    if (seekWanted_) return false;
    while (!pictures_.empty() && pictures_.front().pts <= clock) {
      out = std::move(pictures_.front());
      pictures_.pop_front();
      got = true;
    }
  }
  // The worker may be waiting for room in the picture queue.
  if (got) cv_.notify_all();
  return got;
}

// Appends whole chunks that start before until, so the sound may run past it. The result counts
// sample frames, one sample for each channel, not single samples.
size_t FilmDecoder::takeSound(double until, std::vector<int16_t>& out) {
  size_t frames = 0;
  {
    std::lock_guard lock(mu_);
    if (seekWanted_) return 0;
    while (!sound_.empty() && sound_.front().pts < until) {
      auto& s = sound_.front();
      out.insert(out.end(), s.samples.begin(), s.samples.end());
      frames += s.samples.size() / SOUND_CHANNELS;
      soundQueued_ -= double(s.samples.size() / SOUND_CHANNELS) / SOUND_RATE;
      sound_.pop_front();
    }
  }
  if (frames) cv_.notify_all();
  return frames;
}

// Returns early when a picture is ready, the input has ended or the film has failed. A pending
// seek keeps it waiting, but not beyond ms.
void FilmDecoder::waitFor(double ms) const {
  std::unique_lock lock(mu_);
  cv_.wait_for(lock, std::chrono::microseconds(int64_t(ms * 1000)), [this] {
    return state_ == State::Failed || (!seekWanted_ && (!pictures_.empty() || endOfInput_));
  });
}

namespace {

// Translates the input's results for libav, which wants an end-of-file code, not 0, at the end.
// pos is kept in step because relative seeks are worked out from it.
int readInput(void* opaque, uint8_t* buf, int size) {
  auto* d = static_cast<std::pair<FilmInput*, int64_t*>*>(opaque);
  int n = d->first->read(buf, size);
  if (n < 0) return AVERROR(EIO);
  if (n == 0) return AVERROR_EOF;
  *d->second += n;
  return n;
}

int64_t seekInput(void* opaque, int64_t offset, int whence) {
  auto* d = static_cast<std::pair<FilmInput*, int64_t*>*>(opaque);
  FilmInput* in = d->first;
  int64_t& pos = *d->second;
  // libav asks for the length through this same callback; nothing moves. A negative size means the
  // length is unknown.
  if (whence & AVSEEK_SIZE) return in->size() >= 0 ? in->size() : AVERROR(ENOSYS);
  // The force flag is a hint mixed into whence and would defeat the comparisons below.
  whence &= ~AVSEEK_FORCE;
  int64_t to = offset;
  if (whence == SEEK_CUR) to = pos + offset;
  else if (whence == SEEK_END) {
    if (in->size() < 0) return AVERROR(ENOSYS);
    to = in->size() + offset;
  }
  if (!in->seekTo(to)) return AVERROR(EIO);
  // Stored only after the input has moved, so a failed seek leaves pos as it was.
  pos = to;
  return to;
}

// libav polls this during blocking calls; 1 makes it give up, so the destructor need not wait for
// a slow input.
int interrupted(void* opaque) { return static_cast<std::atomic<bool>*>(opaque)->load() ? 1 : 0; }

// A missing time stamp becomes NAN, which survives the later subtraction of startTime and is
// caught by the isfinite tests.
double seconds(int64_t ts, AVRational base) { return ts == AV_NOPTS_VALUE ? NAN : double(ts) * av_q2d(base); }

}  // namespace

void FilmDecoder::run() {
  if (!openFilm()) return;
  decodeLoop();
}

// On failure the reason is set and false ends the worker; what was already allocated is left in Av
// for its destructor.
bool FilmDecoder::openFilm() {
  std::string why;
  input_ = FilmInput::open(options_.url, options_.localFile, options_.limits, stop_, why);
  if (!input_) {
    setFailed(why);
    return false;
  }
  Av& a = *av_;
  a.ioState = {input_.get(), &a.pos};
  auto* buffer = static_cast<uint8_t*>(av_malloc(IO_BUFFER));
  a.io = avio_alloc_context(buffer, IO_BUFFER, 0, &a.ioState, &readInput, nullptr, &seekInput);
  a.fmt = avformat_alloc_context();
  if (!a.io || !a.fmt) {
    // Once the io context exists it owns the buffer; without one the buffer has to be freed here.
    if (!a.io) av_free(buffer);
    setFailed("out of memory");
    return false;
  }
  a.fmt->pb = a.io;
  a.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
  a.fmt->interrupt_callback = {&interrupted, &stop_};
  if (avformat_open_input(&a.fmt, nullptr, nullptr, nullptr) < 0) {
    a.fmt = nullptr;  // freed by the failed open
    setFailed(input_->error().empty() ? "not a film" : input_->error());
    return false;
  }
  if (avformat_find_stream_info(a.fmt, nullptr) < 0) {
    setFailed("the film's streams cannot be read");
    return false;
  }
  const AVCodec* vc = nullptr;
  a.videoIndex = av_find_best_stream(a.fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &vc, 0);
  if (a.videoIndex < 0 || !vc) {
    setFailed("the film has no picture");
    return false;
  }
  AVStream* vs = a.fmt->streams[a.videoIndex];
  a.video = avcodec_alloc_context3(vc);
  if (!a.video || avcodec_parameters_to_context(a.video, vs->codecpar) < 0) {
    setFailed("the picture cannot be decoded");
    return false;
  }
  a.video->thread_count = 2;
  if (avcodec_open2(a.video, vc, nullptr) < 0 || a.video->width <= 0 || a.video->height <= 0) {
    setFailed("the picture cannot be decoded");
    return false;
  }
  const AVCodec* sc = nullptr;
  a.soundIndex = av_find_best_stream(a.fmt, AVMEDIA_TYPE_AUDIO, -1, a.videoIndex, &sc, 0);
  if (a.soundIndex >= 0 && sc) {
    a.sound = avcodec_alloc_context3(sc);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // Each step needs the one before, and the first failure stops the chain. The resampler turns
    // the film's own format into 16-bit stereo at SOUND_RATE.
    bool ok = a.sound && avcodec_parameters_to_context(a.sound, a.fmt->streams[a.soundIndex]->codecpar) >= 0 &&
              avcodec_open2(a.sound, sc, nullptr) >= 0 &&
              swr_alloc_set_opts2(&a.swr, &stereo, AV_SAMPLE_FMT_S16, SOUND_RATE, &a.sound->ch_layout,
                                  a.sound->sample_fmt, a.sound->sample_rate, 0, nullptr) >= 0 &&
              swr_init(a.swr) >= 0;
    if (!ok) {
      // A film whose sound cannot be read still shows its picture.
      avcodec_free_context(&a.sound);
      swr_free(&a.swr);
      a.soundIndex = -1;
    }
  } else {
    a.soundIndex = -1;
  }
  // The smaller ratio keeps the shape inside the box, and a small film is enlarged. A 1920x800
  // film in a 1280x720 box gets 2/3, so 1280x533; clearing the lowest bit makes the sides even,
  // giving 1280x532, and neither side goes below 2.
  const double fit = std::min(double(options_.boxWidth) / a.video->width, double(options_.boxHeight) / a.video->height);
  a.outW = std::max(2, int(std::lround(a.video->width * fit)) & ~1);
  a.outH = std::max(2, int(std::lround(a.video->height * fit)) & ~1);
  a.sws = sws_getContext(a.video->width, a.video->height, a.video->pix_fmt, a.outW, a.outH, AV_PIX_FMT_BGRA,
                         SWS_BILINEAR, nullptr, nullptr, nullptr);
  a.packet = av_packet_alloc();
  a.frame = av_frame_alloc();
  if (!a.sws || !a.packet || !a.frame) {
    setFailed("the picture cannot be converted");
    return false;
  }
  a.startTime = a.fmt->start_time != AV_NOPTS_VALUE ? double(a.fmt->start_time) / AV_TIME_BASE : 0;
  // The container's duration is preferred and the picture stream's is the fallback. If neither is
  // known the result is NAN, and duration_ becomes 0.
  double d = a.fmt->duration != AV_NOPTS_VALUE ? double(a.fmt->duration) / AV_TIME_BASE : seconds(vs->duration, vs->time_base);
  duration_ = std::isfinite(d) && d > 0 ? d : 0;
  width_ = a.video->width;
  height_ = a.video->height;
  hasSound_ = a.soundIndex >= 0;
  {
    std::lock_guard lock(mu_);
    // Set after the size, duration and sound flag, so a caller that has seen Playing through
    // state() can read them.
    state_ = State::Playing;
  }
  cv_.notify_all();
  return true;
}

void FilmDecoder::decodeLoop() {
  Av& a = *av_;
  auto queuePicture = [&](uint64_t gen) {
    double pts = seconds(a.frame->best_effort_timestamp, a.fmt->streams[a.videoIndex]->time_base) - a.startTime;
    if (!std::isfinite(pts)) pts = 0;
    // A seek lands before its target, so the pictures on the way are decoded but not shown. The
    // millisecond allows for rounding: after a seek to 10, a picture at 9.96 is dropped and one at
    // 9.9995 is kept.
    if (pts + 0.001 < a.skipBefore) return;
    FilmPicture p;
    p.pts = pts;
    p.width = a.outW;
    p.height = a.outH;
    p.pixels.resize(size_t(a.outW) * a.outH);
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(p.pixels.data()), nullptr, nullptr, nullptr};
    int lines[4] = {a.outW * 4, 0, 0, 0};
    // Scaled before the lock is taken, so the owner is not held up by the slow part.
    sws_scale(a.sws, a.frame->data, a.frame->linesize, 0, a.video->height, dst, lines);
    std::unique_lock lock(mu_);
    // A full queue stops the worker here until a picture is taken. Stopping or a newer seek also
    // ends the wait, and the picture is then thrown away.
    cv_.wait(lock, [&] { return stop_ || generation_ != gen || pictures_.size() < MAX_PICTURES; });
    if (stop_ || generation_ != gen) return;
    pictures_.push_back(std::move(p));
    lock.unlock();
    cv_.notify_all();
  };
  auto queueSound = [&](uint64_t gen) {
    double pts = seconds(a.frame->best_effort_timestamp, a.fmt->streams[a.soundIndex]->time_base) - a.startTime;
    // An upper limit that includes samples the resampler still holds; the vector is cut to the
    // real count after the conversion.
    const int room = swr_get_out_samples(a.swr, a.frame->nb_samples);
    if (room <= 0) return;
    FilmSound s;
    s.samples.resize(size_t(room) * SOUND_CHANNELS);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(s.samples.data())};
    int got = swr_convert(a.swr, out, room, const_cast<const uint8_t**>(a.frame->extended_data), a.frame->nb_samples);
    if (got <= 0) return;
    s.samples.resize(size_t(got) * SOUND_CHANNELS);
    if (!std::isfinite(pts)) pts = a.skipBefore;
    if (pts < a.skipBefore) {
      // Cuts the part of a chunk that lies before the seek target. A chunk starting 0.01 s early
      // loses a hundredth of SOUND_RATE frames; multiplying by the channels after rounding down
      // keeps left and right in their places.
      const size_t drop = size_t((a.skipBefore - pts) * SOUND_RATE) * SOUND_CHANNELS;
      if (drop >= s.samples.size()) return;
      s.samples.erase(s.samples.begin(), s.samples.begin() + long(drop));
      pts = a.skipBefore;
    }
    s.pts = pts;
    const double len = double(s.samples.size() / SOUND_CHANNELS) / SOUND_RATE;
    std::lock_guard lock(mu_);
    // Too much sound is dropped, not waited for: pictures come from the same input, and waiting
    // here would hold them up as well.
    if (generation_ != gen || soundQueued_ > HARD_SOUND_SECONDS) return;
    soundQueued_ += len;
    sound_.push_back(std::move(s));
  };
  // One packet may give no frame or several, so the decoder is emptied after each packet, which
  // also leaves it ready for the next.
  auto drain = [&](AVCodecContext* ctx, bool isVideo, uint64_t gen) {
    while (avcodec_receive_frame(ctx, a.frame) == 0) {
      if (isVideo) queuePicture(gen);
      else queueSound(gen);
      av_frame_unref(a.frame);
      if (stop_) return;
    }
  };

  for (;;) {
    uint64_t gen;
    {
      std::unique_lock lock(mu_);
      // Reading goes on while either queue is short, so sound running low keeps the input moving
      // even when the pictures are full. After the end of the input the worker sleeps here until a
      // seek or a stop.
      cv_.wait(lock, [&] {
        return stop_ || seekWanted_ ||
               (!endOfInput_ && (pictures_.size() < MAX_PICTURES || soundQueued_ < MAX_SOUND_SECONDS / 2));
      });
      if (stop_) return;
      if (seekWanted_) {
        seekWanted_ = false;
        a.skipBefore = seekTo_;
        // The lock is let go while the input moves, which may be slow.
        lock.unlock();
        // Film time counts from 0, so the first time stamp is added back: in a film starting at
        // 1.4, a seek to 10 asks for 11.4 s, or 11400000 in libav's units.
        const int64_t ts = int64_t((seekTo_ + a.startTime) * AV_TIME_BASE);
        // The target is also the upper limit, so the input lands at or before it, and skipBefore
        // drops what lies between.
        avformat_seek_file(a.fmt, -1, INT64_MIN, ts, ts, 0);
        // Decoders and resampler still hold data from the old place, which would otherwise come
        // out after the seek.
        avcodec_flush_buffers(a.video);
        if (a.sound) {
          avcodec_flush_buffers(a.sound);
          swr_init(a.swr);
        }
        lock.lock();
      }
      gen = generation_;
    }
    int rc = av_read_frame(a.fmt, a.packet);
    if (rc < 0) {
      // The end of the input, or the input broke off: what the decoders hold still comes out.
      const bool broke = (rc != AVERROR_EOF || !input_->error().empty() || a.io->error < 0) && !stop_;
      // A null packet tells the decoder that no more will come, so it gives up the frames it held
      // back.
      avcodec_send_packet(a.video, nullptr);
      drain(a.video, true, gen);
      if (a.sound) {
        avcodec_send_packet(a.sound, nullptr);
        drain(a.sound, false, gen);
      }
      // A drained decoder takes no more packets until it is flushed; without this a later seek
      // back would show nothing.
      avcodec_flush_buffers(a.video);
      if (a.sound) avcodec_flush_buffers(a.sound);
      {
        std::lock_guard lock(mu_);
        // If a seek came in meanwhile, this end belongs to the old place and must not mark the new
        // one as finished.
        if (generation_ == gen) {
          endOfInput_ = true;
          brokeOff_ = broke;
        }
      }
      cv_.notify_all();
      continue;
    }
    if (a.packet->stream_index == a.videoIndex) {
      // A packet the decoder refuses, such as a damaged one, is skipped and the film goes on.
      if (avcodec_send_packet(a.video, a.packet) >= 0) drain(a.video, true, gen);
    } else if (a.packet->stream_index == a.soundIndex) {
      if (avcodec_send_packet(a.sound, a.packet) >= 0) drain(a.sound, false, gen);
    }
    // Needed for packets of other streams too, since the same packet object is filled again in the
    // next round.
    av_packet_unref(a.packet);
  }
}

}  // namespace platform
