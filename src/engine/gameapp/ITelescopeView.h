#pragma once
// The full-screen view through the ship's telescope as the world view sees it: a plain look,
// or a dancer's view by its frame.
namespace engine::gameapp {

class ITelescopeView {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::WangYuanJingContent";
  virtual ~ITelescopeView() = default;
  virtual void show() = 0;
  virtual void showSpecial(int n) = 0;
};

}  // namespace engine::gameapp
