#pragma once
// The food channel: a dragged food item broadcasts "FOOD_MOVE" {obj} on every move, so that
// characters can eat what is brought to their mouths.
#include "app/Listener.h"

namespace app {

class FoodListener {
 public:
  static constexpr const char* FOOD_MOVE = "FOOD_MOVE";
  void addListener(const ListenerCallback& cb) { listener_.addListener(FOOD_MOVE, cb); }
  template <class T, class P>
  void addListener(void (T::*fn)(P), T* thisObj) { listener_.addListener(FOOD_MOVE, fn, thisObj); }
  void removeListener(const ListenerCallback& cb) { listener_.removeListener(FOOD_MOVE, cb); }
  template <class T, class P>
  void removeListener(void (T::*fn)(P), T* thisObj) { listener_.removeListener(FOOD_MOVE, fn, thisObj); }
  void notify(const PayloadPtr& obj) { listener_.broadcast(FOOD_MOVE, obj); }
  void clear() { listener_.clear(); }

 private:
  Listener listener_;
};

}  // namespace app
