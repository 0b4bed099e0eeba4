/*
 * Provides a sink that discards pushed samples but counts their frames, recording the stream's
 * opening and, with the total, its closing.
 */
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/services/SoundBackend.h"

namespace platform {

namespace {

class SilentSink : public PcmSink {
 public:
  SilentSink() { EventLog::instance().record("sound", Value{{"action", "stream-open"}}); }
  ~SilentSink() override {
    EventLog::instance().record("sound", Value{{"action", "stream-close"}, {"frames", frames_}});
  }
  // Frames pushed while paused count too, since setPaused() does nothing.
  void push(const int16_t*, size_t frames) override { frames_ += frames; }
  void setPaused(bool) override {}
  void clear() override {}

 private:
  size_t frames_ = 0;
};

}  // namespace

std::unique_ptr<PcmSink> silentPcmSink() { return std::make_unique<SilentSink>(); }

}  // namespace platform
