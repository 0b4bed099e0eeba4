#pragma once
// The video service the player streams through: the platform's streams (a decoded film, or
// the test card) behind a connection that reports itself connected on the next frame.
#include <memory>

#include "platform/core/DisplayObject.h"
#include "platform/core/Event.h"
#include "platform/media/VideoStream.h"

namespace cartoons {

using platform::IVideoClient;
using platform::VideoCodes;
using platform::VideoStream;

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

// Whether the stage offers a hardware video surface; the desktop offers none.
bool hardwareVideoAvailable();

}  // namespace cartoons
