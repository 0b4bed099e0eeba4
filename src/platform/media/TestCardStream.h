#pragma once
// A stream without a decoder: it "plays" a moving test card for the film's nominal length on
// the frame clock ("#t=SECONDS" at the end of the address, else 60 s), logging each address it
// is asked to play (kind "video"). For runs that need a player but no film.
#include "platform/media/VideoStream.h"

namespace platform {

class TestCardStream : public VideoStream {
 public:
  static constexpr double DEFAULT_SECONDS = 60;
  void attach(const std::shared_ptr<Sprite>& surface) override;
  void play(const std::string& url) override;
  void pause() override;
  void resume() override;
  void seek(double seconds) override;
  bool close() override;
  bool playing() const override { return open_ && started_ && !paused_ && !ended_; }
  bool paused() const override { return paused_; }
  // The nominal length of a film address ("#t=SECONDS"), or the default.
  static double nominalSeconds(const std::string& url);

 protected:
  void step(double nowMs) override;
  bool idle() const override { return !open_; }

 private:
  void draw();
  std::weak_ptr<Sprite> surface_;
  double lastMs_ = 0, startAtMs_ = 0, seekTo_ = 0;
  bool open_ = false, started_ = false, paused_ = false, ended_ = false;
  bool seeking_ = false, refilling_ = false;
};

}  // namespace platform
