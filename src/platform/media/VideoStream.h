#pragma once
// The stream a film player draws from: play an address, pause, resume, seek, close, the play
// time, and status reports (StatusEvent "status") that arrive on a later frame, never inside
// the call that caused them. Metadata ({duration, width, height}, numbers) goes to the client.
// Two kinds exist: the decoder of real films and a moving test card (makeVideoStream picks).
#include <deque>
#include <memory>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace platform {

// Receives the stream's metadata, cue-point and play-status calls.
class IVideoClient {
 public:
  virtual ~IVideoClient() = default;
  virtual void onMetaData(const Value& info) = 0;
  virtual void onCuePoint(const Value& info) = 0;
  virtual void onPlayStatus(const Value& info) = 0;
};

struct VideoCodes {
  static constexpr const char* CONNECTED = "Connection.Connected";
  static constexpr const char* BUFFER_FULL = "Buffer.Full";
  static constexpr const char* BUFFER_EMPTY = "Buffer.Empty";
  static constexpr const char* BUFFER_FLUSH = "Buffer.Flush";
  static constexpr const char* PLAY_START = "Play.Start";
  static constexpr const char* PLAY_STOP = "Play.Stop";
  static constexpr const char* PLAY_RESET = "Play.Reset";
  static constexpr const char* NOT_FOUND = "Play.StreamNotFound";
  static constexpr const char* SEEK_BEGIN = "Seek.Begin";
  static constexpr const char* SEEK_DONE = "Seek.Done";
  static constexpr const char* SEEK_FAILED = "Seek.Failed";
  static constexpr const char* SEEK_INVALID = "Seek.InvalidTime";
  static constexpr const char* PAUSED = "Pause.Notify";
  static constexpr const char* RESUMED = "Unpause.Notify";
};

class VideoStream : public EventDispatcher {
 public:
  VideoStream();
  ~VideoStream() override;
  IVideoClient* client = nullptr;
  // Seconds of film buffered before play starts.
  double bufferTime = 0.1;
  // The rectangle (1280 by 720 units) the picture is drawn into; null: drawn nowhere.
  virtual void attach(const std::shared_ptr<Sprite>& surface) = 0;
  virtual void play(const std::string& url) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void seek(double seconds) = 0;
  // False when there is nothing to close.
  virtual bool close() = 0;
  // Film sound volume, 0 to 1 (the master volume applies on top).
  virtual void setVolume(double v) { volume_ = v; }
  double volume() const { return volume_; }
  double time() const { return time_; }
  double duration() const { return duration_; }
  virtual bool playing() const = 0;
  virtual bool paused() const = 0;
  const std::string& url() const { return url_; }

  static constexpr double PICTURE_W = 1280, PICTURE_H = 720;

 protected:
  // Queues a report for the next frame and keeps the frame pulse running.
  void report(const std::string& code);
  // Every frame while the pulse runs, after the reports queued before it went out.
  virtual void step(double nowMs) = 0;
  // Whether the pulse may stop once no report waits.
  virtual bool idle() const = 0;
  void wake();
  std::string url_;
  double time_ = 0, duration_ = 0, volume_ = 1;

 private:
  void onFrame(Event& e);
  std::shared_ptr<Sprite> pulse_;  // its ENTER_FRAME drives the stream
  std::deque<std::string> pending_;
};

// The stream the "videoStream" setting names: "film" (the decoder, default) or "testcard".
std::shared_ptr<VideoStream> makeVideoStream();

}  // namespace platform
