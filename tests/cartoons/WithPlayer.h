#pragma once
// A cartoon player on the stand-in player view, put on the test's host, counting the films it
// completes; for suites built on CartoonsTest or its subclasses.
#include <memory>

#include "cartoons/VPlayerAndroid.h"
#include "cartoons/ViewParts.h"
#include "platform/timeline/ClassRegistry.h"

template <class Base>
class WithPlayer : public Base {
 protected:
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  std::shared_ptr<cartoons::VPlayerAndroid> vp_;
  int completions_ = 0;

  void build() {
    view_ = platform::ClassRegistry::instance().create("PlayerView");
    ASSERT_TRUE(view_);
    this->host_->addChild(view_);
    vp_ = cartoons::VPlayerAndroid::make(view_);
    vp_->addEventListener(cartoons::VPlayer::PLAY_COMPLETE,
                          platform::EventListener::fn(nullptr, [this](platform::Event&) { ++completions_; }));
  }
  bool loadingUp() { return cartoons::part(view_.get(), "loading")->visible(); }
};
