#pragma once
// The parents' gate: a sum of two small numbers, answered by picking one of five numbers. Only
// the right answer runs the guarded action; a wrong one shakes the question and asks another.
#include <memory>
#include <vector>

#include "app/Payload.h"
#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"

namespace cartoons {

class ParentCheck : public platform::EventDispatcher {
 public:
  using Action = platform::Callback<const platform::Value&>;
  static std::shared_ptr<ParentCheck> getInstance();
  ~ParentCheck() override;
  std::string qualifiedName() const override { return "controller::ParentCheck"; }
  void init(const std::shared_ptr<platform::DisplayObjectContainer>& view);
  // The action runs on its object with `params` once the right answer is picked.
  void show(Action callback, platform::Value params = platform::Value::array());
  void hide();
  // The question shown now (tests read it as a parent would).
  int answer() const { return answer_; }
  std::vector<int> options() const;
  const std::shared_ptr<platform::DisplayObjectContainer>& view() const { return view_; }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void ask();
  void onOption(platform::Event& e);
  void onBack(platform::Event& e);
  void layout();
  void onResize(app::Payload&);
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  int answer_ = 0;
  Action action_;
  platform::Value params_ = platform::Value::array();
  platform::Timeouts::Id passTimer_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace cartoons
