#pragma once
// The press that an entrance remembers: a release by the same finger less than 30 design units
// from the press is a tap, however long it was held. The mouse counts as finger 9999 here, and
// a new press replaces the record; it is never cleared.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/Event.h"
#include "platform/core/Geom.h"

namespace world::outdoor {

class EntranceTap {
 public:
  static constexpr int MOUSE_ID = 9999;
  static constexpr double TAP_UNITS = 30;

  void press(const platform::Event& e);
  bool isTap(const platform::Event& e) const;
  static int idOf(const platform::Event& e);
  // Records presses on `target` and runs onTap at each release over it that is a tap.
  void listen(platform::DisplayObject& target, std::function<void()> onTap);

 private:
  std::optional<int> id_;
  platform::Point point_;
};

// Sends the bubbling "EnterStore" {store} from `from`.
void askToEnter(platform::DisplayObject& from, const std::string& store);

}  // namespace world::outdoor
