#pragma once
// The video service the player streams through. This machine's platform layer has no video
// decoder, so the only service is a stand-in: a connection that reports itself connected on the
// next frame, and a stream that "plays" a moving test card for the film's nominal length on the
// frame clock, logging each address it is asked to play (kind "video"). Status reports arrive
// as StatusEvent "status" on a later frame, never inside the call that caused them.
#include <deque>
#include <memory>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace cartoons {

// Receives the stream's metadata, cue-point and play-status calls.
class IVideoClient {
 public:
  virtual ~IVideoClient() = default;
  virtual void onMetaData(const platform::Value& info) = 0;
  virtual void onCuePoint(const platform::Value& info) = 0;
  virtual void onPlayStatus(const platform::Value& info) = 0;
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

class VideoStream : public platform::EventDispatcher {
 public:
  // Seconds of film nominal to a stand-in stream when the address names none ("#t=SECONDS").
  static constexpr double DEFAULT_SECONDS = 60;
  VideoStream();
  ~VideoStream() override;
  IVideoClient* client = nullptr;
  double bufferTime = 0.1;
  // The rectangle the picture is drawn into (null: drawn nowhere).
  void attach(const std::shared_ptr<platform::Sprite>& surface);
  void play(const std::string& url);
  void pause();
  void resume();
  void seek(double seconds);
  // False when there is nothing to close.
  bool close();
  double time() const { return time_; }
  double duration() const { return duration_; }
  bool playing() const { return open_ && started_ && !paused_ && !ended_; }
  bool paused() const { return paused_; }
  const std::string& url() const { return url_; }
  // The nominal length of a film address ("#t=SECONDS"), or the default.
  static double nominalSeconds(const std::string& url);

 private:
  void onFrame(platform::Event& e);
  void report(const std::string& code);
  void draw();
  std::shared_ptr<platform::Sprite> pulse_;  // its ENTER_FRAME drives the stream
  std::weak_ptr<platform::Sprite> surface_;
  std::deque<std::string> pending_;
  std::string url_;
  double time_ = 0, duration_ = 0, lastMs_ = 0, startAtMs_ = 0;
  bool open_ = false, started_ = false, paused_ = false, ended_ = false;
  bool seeking_ = false;
  double seekTo_ = 0;
};

class VideoConnection : public platform::EventDispatcher {
 public:
  VideoConnection();
  ~VideoConnection() override;
  // Opens the connection without a media server; CONNECTED follows on the next frame.
  void connect();
  std::shared_ptr<VideoStream> createStream();
  bool connected() const { return connected_; }

 private:
  void onFrame(platform::Event& e);
  std::shared_ptr<platform::Sprite> pulse_;
  bool connecting_ = false, connected_ = false;
};

// Whether the stage offers a hardware video surface; the stand-in service offers none.
bool hardwareVideoAvailable();

}  // namespace cartoons
