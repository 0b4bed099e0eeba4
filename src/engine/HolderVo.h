#pragma once
// A slot of the tray's row: the character, the half-widths of the slot to the left and right
// of its origin (by skin), and the x where it sits or is heading.
#include <memory>

namespace engine {

class Person;

class HolderVo {
 public:
  static constexpr double LEFT_OFFSETS[13] = {116, 116, 94, 129, 90, 85, 109, 75, 125, 100, 156, 119, 95};
  static constexpr double RIGHT_OFFSETS[13] = {92, 116, 80, 120, 85, 155, 101, 75, 115, 101, 155, 107, 80};

  HolderVo() = default;
  explicit HolderVo(std::shared_ptr<Person> p) { setView(std::move(p)); }

  // Reads the character's skin and takes its offsets (an unknown skin gets a middling slot).
  void setView(std::shared_ptr<Person> p);
  const std::shared_ptr<Person>& view() const { return view_; }
  double width() const { return leftOffset + rightOffset; }

  double leftOffset = 100;
  double rightOffset = 100;
  double targetX = 0;

 private:
  std::shared_ptr<Person> view_;
};

}  // namespace engine
