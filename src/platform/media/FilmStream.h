#pragma once
// A film decoded for real (FilmDecoder) behind the stream operations. The picture is drawn
// into the attached rectangle, letterboxed into 1280 by 720; the sound goes to the platform's
// sound service. Its clock is the platform clock while it plays, so headless runs (virtual
// clock) wait for the decoder and stay deterministic, while the window never waits.
// Addresses follow the web layer's rules; a local file plays only when the app trusted it.
#include <memory>
#include <set>
#include <string>

#include "platform/core/BitmapData.h"
#include "platform/media/FilmDecoder.h"
#include "platform/media/VideoStream.h"
#include "platform/services/SoundBackend.h"

namespace platform {

class FilmStream : public VideoStream {
 public:
  ~FilmStream() override;
  void attach(const std::shared_ptr<Sprite>& surface) override;
  void play(const std::string& url) override;
  void pause() override;
  void resume() override;
  void seek(double seconds) override;
  bool close() override;
  void setVolume(double v) override;
  bool playing() const override { return open_ && started_ && !paused_ && !ended_ && !refilling_; }
  bool paused() const override { return paused_; }

  // A film file of the app's own that may be played from its path (or file:// address).
  static void trustLocalFile(const std::string& path);
  // The picture shown now (tests, benchmarks); null before the first.
  const std::shared_ptr<BitmapData>& picture() const { return picture_; }
  // Sound frames handed to the sound service since play.
  size_t soundFrames() const { return soundFrames_; }

 protected:
  void step(double nowMs) override;
  bool idle() const override { return !open_; }

 private:
  void drawBackdrop();
  void show(FilmPicture& p);
  void feedSound();
  void end(const char* why);
  void stopDecoder();
  std::weak_ptr<Sprite> surface_;
  std::shared_ptr<Bitmap> bitmap_;
  std::shared_ptr<BitmapData> picture_;
  std::unique_ptr<FilmDecoder> decoder_;
  std::unique_ptr<PcmSink> sink_;
  double lastMs_ = 0, startAtMs_ = 0;
  size_t soundFrames_ = 0;
  bool open_ = false, started_ = false, paused_ = false, ended_ = false;
  bool seekPending_ = false, refilling_ = false, resumable_ = false;
  bool starved_ = false;  // headless: a wait for the decoder ran out and nothing came since
  static std::set<std::string>& trusted();
};

}  // namespace platform
