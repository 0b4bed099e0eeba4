#pragma once
// The cartoon player screen: the player with its control bar and the thumbnail strip; plays the
// films one after another, hides the strip in full screen and leads back to the list.
#include <memory>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"

namespace cartoons {

class VPlayerAndroid;
class ThumbsList;

class MoviePlay : public platform::EventDispatcher {
 public:
  // Throws std::logic_error("singleton. use getInstance() instead") for a second one.
  MoviePlay();
  ~MoviePlay() override;
  static std::shared_ptr<MoviePlay> getInstance();
  std::string qualifiedName() const override { return "media::MoviePlay"; }
  void init(const std::shared_ptr<platform::DisplayObjectContainer>& view,
            const std::shared_ptr<platform::DisplayObjectContainer>& container);
  void layout(double w, double h);
  void show(int n);

  int currentIndex() const { return index_; }
  bool isPad() const { return pad_; }
  VPlayerAndroid* player() const { return player_.get(); }
  ThumbsList* strip() const { return thumbs_.get(); }
  const std::shared_ptr<platform::DisplayObjectContainer>& view() const { return view_; }
  const std::shared_ptr<platform::Shape>& holeMask() const { return mask_; }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void play(int n);
  void onBack(platform::Event&);
  void onComplete(platform::Event&);
  void onThumb(platform::Event&);
  void onBarShow(platform::Event&);
  void onBarHide(platform::Event&);
  void onFull(platform::Event&);
  void onNormal(platform::Event&);
  void onActivate(platform::Event&);
  void onDeactivate(platform::Event&);
  void listenApp(bool on);
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  std::weak_ptr<platform::DisplayObjectContainer> container_;
  std::shared_ptr<VPlayerAndroid> player_;
  std::shared_ptr<ThumbsList> thumbs_;
  std::shared_ptr<platform::Shape> mask_;
  platform::Value movies_ = platform::Value::array();
  std::string key_ = "en";
  bool pad_ = false;
  int index_ = 0;
  bool listening_ = false;
};

}  // namespace cartoons
