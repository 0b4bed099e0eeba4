#pragma once
// Guidance markers on the root's hint layer: a tap marker, a marker circling a point and a
// marker sliding between two points. Each request waits out its delay on the frame clock and
// carries an owner tag, so one asker can take back its own pending requests. There is one
// marker per kind: a new request of a kind moves that kind's marker.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Payload.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Geom.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace app::hint {

class HintController : public platform::Object {
 public:
  static constexpr const char* MARKER_SYMBOL = "TPL_CLICK_HINT";
  static constexpr const char* CLICK = "click";
  static constexpr const char* SLIDE = "slide";
  static constexpr const char* CIRCLE = "circle";

  static std::shared_ptr<HintController> getInstance();
  ~HintController() override;

  // Keeps the layer (its coordinates are the stage's) and follows the frame clock.
  void init(const std::shared_ptr<platform::DisplayObjectContainer>& c);

  // A delay of 0 or less shows at once; `from` tags the request (null: no owner).
  void showClick(platform::Point pt, double delay = 0, const platform::Object* from = nullptr);
  void showCircle(platform::Point centerPt, double radius, double delay = 0,
                  const platform::Object* from = nullptr);
  void showSlide(platform::Point startPt, platform::Point endPt, double delay = 0,
                 const platform::Object* from = nullptr);

  // Hide the kind's marker and stop its motion whoever asked for it, and drop that kind's
  // pending requests of the owner `from` (null: those without owner).
  void removeClick(const platform::Object* from = nullptr);
  void removeCircle(const platform::Object* from = nullptr);
  void removeSlide(const platform::Object* from = nullptr);
  // The three removals without owner, then every pending request goes.
  void removeAll();

  // Pending requests of a kind, and the markers made so far (null before first use).
  size_t pending(const std::string& kind) const;
  platform::MovieClip* clickMarker() const { return clickHint.get(); }
  platform::MovieClip* circleMarker() const { return circleHint.get(); }
  platform::MovieClip* slideMarker() const { return slideHint.get(); }

 private:
  struct Request {
    platform::Point pt, startPt, endPt;
    double radius = 0;
    double delay = 0;
    std::weak_ptr<void> from;  // the owner's life token, compared by identity
  };
  void onTick(Payload& p);
  void queue(const std::string& kind, Request r);
  void show(const std::string& kind, const Request& r);
  void showClickNow(const Request& r);
  void showCircleNow(const Request& r);
  void showSlideNow(const Request& r);
  void drop(const std::string& kind, const platform::Object* from);
  std::shared_ptr<platform::MovieClip> marker(std::shared_ptr<platform::MovieClip>& slot);

  std::weak_ptr<platform::DisplayObjectContainer> container;
  std::map<std::string, std::vector<Request>> listeners{{CLICK, {}}, {SLIDE, {}}, {CIRCLE, {}}};
  std::shared_ptr<platform::MovieClip> clickHint, circleHint, slideHint;
  // The circling state the angle tween drives: "angle", with the centre and radius beside it.
  std::shared_ptr<platform::ValueObject> circleObj = platform::make<platform::ValueObject>();
  platform::TweenPtr circleTween, slideTween;
};

}  // namespace app::hint
