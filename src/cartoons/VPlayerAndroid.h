/*
 * Declares a player that keeps two separate states: status_ for the film and uiStatus_ for the
 * control bar. Calls from the screen and the bar come in through the VPlayer overrides, the
 * stream's data through the IVideoClient ones, and its status reports through private listeners.
 */
#pragma once
// The cartoon player on every system: streams a film from its address into the video
// rectangle, follows the stream's reports, fades its control bar out when the pointer rests,
// and switches the film to full screen.
#include <memory>
#include <string>

#include "cartoons/VPlayer.h"
#include "cartoons/VideoStream.h"
#include "platform/core/Geom.h"

namespace cartoons {

class CtrlBar;

class VPlayerAndroid : public VPlayer, public IVideoClient {
 public:
  static constexpr int STATUS_NOT_SET = 0;
  static constexpr int STATUS_PAUSED = 1;
  static constexpr int STATUS_PLAYING = 2;
  static constexpr int STATUS_STOPPED = 3;
  static constexpr int UI_STATUS_NORMAL = 1;
  static constexpr int UI_STATUS_HIDE = 2;
  static constexpr double HIDE_AFTER_MS = 5000;
  // Only stores the view; without start() there is no bar, stream or listener.
  explicit VPlayerAndroid(std::shared_ptr<platform::DisplayObjectContainer> view);
  ~VPlayerAndroid() override;
  // Wires the view, the bar and the video service; make() calls it once the player is shared.
  void start();
  static std::shared_ptr<VPlayerAndroid> make(std::shared_ptr<platform::DisplayObjectContainer> view);
  std::string qualifiedName() const override { return "media::VPlayerAndroid"; }

  void onActive(bool b) override;
  void layout(double scale) override;
  void destroy() override;
  void playVideo(const std::string& v) override;
  void reShow() override;
  void setFullScreen(bool b) override;
  void onCtrlBarPlay(bool b) override;
  void onCtrlBarDragStart() override;
  void onCtrlBarDragStop(double p) override;
  void onMetaData(const platform::Value& info) override;
  void onCuePoint(const platform::Value& info) override;
  void onPlayStatus(const platform::Value& info) override;

  int status() const { return status_; }
  int uiStatus() const { return uiStatus_; }
  double duration() const { return duration_; }
  double aspect() const { return aspect_; }
  // Where the film lies: in the coordinates of the view's parent after layout(), and fitted to the
  // stage in full screen.
  const platform::Rectangle& videoRect() const { return rect_; }
  CtrlBar* bar() const { return bar_.get(); }
  VideoStream* stream() const { return stream_.get(); }
  const std::shared_ptr<platform::Sprite>& video() const { return video_; }
  // The film asked for before the stream was ready; empty once it has been passed on.
  const std::string& waitingFilm() const { return waiting_; }

 private:
  void onVideoAvailability();
  void onConnectionStatus(platform::Event& e);
  void onStatus(platform::Event& e);
  void onPress(platform::Event& e);
  void onMove(platform::Event& e);
  void onFrame(platform::Event& e);
  void startChecks();
  void stopChecks();
  void showBar(bool armUi);
  void hideBar();
  platform::DisplayObject* part(const char* name) const;
  std::shared_ptr<CtrlBar> bar_;
  std::shared_ptr<VideoConnection> connection_;
  std::shared_ptr<VideoStream> stream_;
  std::shared_ptr<platform::Sprite> video_;
  bool streamReady_ = false;
  std::string waiting_;
  double duration_ = 0;
  double aspect_ = 1280.0 / 720.0;
  int status_ = STATUS_NOT_SET;
  int uiStatus_ = UI_STATUS_NORMAL;
  // Clock time in milliseconds of the latest press, move or other restart of the countdown to
  // hiding the bar.
  double idle_ = 0;
  // Let onFrame() update the bar's time and hide the bar; both are off while the film is paused or
  // stopped.
  bool checkTime_ = false, checkUI_ = false;
  // Set when the player closes the stream itself, so that the next PLAY_STOP is not taken for the
  // film's end.
  bool stop4Clean_ = false;
  bool ticking_ = false;
  bool laidOut_ = false;
  platform::Rectangle rect_;
  // The layout from before full screen, meaningful only while full_ is true.
  struct Saved {
    double x = 0, y = 0, scale = 1, barX = 0, barY = 0, bgW = 0, bgH = 0;
    platform::Rectangle rect;
    double loadingX = 0, loadingY = 0, loadingScale = 1;
  } saved_;
  bool full_ = false;
};

}  // namespace cartoons
