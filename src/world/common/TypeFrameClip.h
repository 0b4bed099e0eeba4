#pragma once
// A picture inside a prop that shows the prop's current choice: on its frame 1 it stops on the
// frame given by a number field of an ancestor `depth` levels up (1 the parent). Made anew
// whenever the prop's frame changes, it always shows the choice of that moment. The places'
// pictures of a kind (treasures, toys in a trick, sculptures, projected animals) are this.
#include <string>

#include "platform/timeline/MovieClip.h"

namespace world::common {

class TypeFrameClip : public platform::MovieClip {
 public:
  TypeFrameClip(std::string field, int depth) : field_(std::move(field)), depth_(depth) {}
  void constructed() override;
  // Goes to the frame the ancestor's field names now (stays put when there is none).
  void showChoice();

 private:
  std::string field_;
  int depth_;
};

// The treasure boxes' picture: `c` inside the box's child `c2` (null while the box's frame has
// no such picture).
platform::MovieClip* treasurePicture(const platform::DisplayObjectContainer& box);

}  // namespace world::common
