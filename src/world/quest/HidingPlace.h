#pragma once
// A hiding place: a plain clip that holds one thing as a named child (a magic stone, the
// hammer). The whole clip takes the press, which hands the thing to the finger and goes no
// further. Most places then hide and stop listening, so each gives its thing once per run; the
// seabed's stone place only puts out its sparkle and, once empty, lets presses through.
#include <string>

#include "platform/timeline/MovieClip.h"

namespace world::quest {

class HidingPlace : public platform::MovieClip {
 public:
  struct Rule {
    std::string child;     // the thing's instance name
    bool underFinger;      // the thing's origin is moved under the finger
    bool hideAfter;        // the place hides and stops listening once emptied
  };
  explicit HidingPlace(Rule rule);
  void constructed() override;
  bool isFull() const;
  const Rule& rule() const { return rule_; }

 private:
  void onDown(platform::Event& e);
  void listen(bool on);
  Rule rule_;
  bool listening_ = false;
};

// The five stone places and the hammer's.
class ShowHallStonePlace : public HidingPlace {
 public:
  ShowHallStonePlace() : HidingPlace({"stone1", false, true}) {}
};
class OutdoorStonePlace1 : public HidingPlace {
 public:
  OutdoorStonePlace1() : HidingPlace({"stone2", false, true}) {}
};
class OutdoorStonePlace2 : public HidingPlace {
 public:
  OutdoorStonePlace2() : HidingPlace({"stone3", false, true}) {}
};
class SeabedStonePlace : public HidingPlace {
 public:
  SeabedStonePlace() : HidingPlace({"stone4", true, false}) {}
};
class ShopStonePlace : public HidingPlace {
 public:
  ShopStonePlace() : HidingPlace({"stone5", false, true}) {}
};
class HammerPlace : public HidingPlace {
 public:
  HammerPlace() : HidingPlace({"hammer", true, true}) {}
};

}  // namespace world::quest
