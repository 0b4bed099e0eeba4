#pragma once
// The single frame clock: on every per-frame event of the view given to init it measures the
// whole milliseconds since the previous frame (on the monotonic clock, so dt never wraps) and
// broadcasts "Ticker" with {dt}. While paused it keeps measuring but broadcasts nothing.
#include <cstdint>
#include <memory>

#include "app/Listener.h"
#include "platform/core/DisplayObject.h"

namespace app {

class Ticker : public platform::Object {
 public:
  static constexpr const char* TICK = "Ticker";
  static std::shared_ptr<Ticker> getInstance();

  // Stamps the current time and follows the view's ENTER_FRAME (leaving any earlier view).
  void init(platform::DisplayObject& view);
  void setPaused(bool b) { isPaused = b; }
  bool paused() const { return isPaused; }

  void addListener(const ListenerCallback& cb) { listener.addListener(TICK, cb); }
  template <class T, class P>
  void addListener(void (T::*fn)(P), T* thisObj) { listener.addListener(TICK, fn, thisObj); }
  void removeListener(const ListenerCallback& cb) { listener.removeListener(TICK, cb); }
  template <class T, class P>
  void removeListener(void (T::*fn)(P), T* thisObj) { listener.removeListener(TICK, fn, thisObj); }

  Listener listener;

 private:
  void onEnterFrame(platform::Event& e);
  int64_t lastStamp = 0;
  bool isPaused = false;
  std::weak_ptr<void> viewLife_;
  platform::DisplayObject* view_ = nullptr;
};

}  // namespace app
