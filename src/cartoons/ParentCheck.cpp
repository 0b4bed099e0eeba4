/*
 * Runs an arithmetic gate in front of a guarded action. show() stores the action with its
 * parameters, brings the view to the front, and ask() draws a new sum with five shuffled choices.
 * A tap reaches onOption(), which blocks further taps through mouseChildren, then either runs the
 * stored action after a one-second pause or shakes the input and asks again. init() must have
 * supplied a view before show() can display anything.
 */
#include "cartoons/ParentCheck.h"

#include <cmath>
#include <string>

#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "cartoons/ViewParts.h"
#include "platform/core/PointerEvent.h"
#include "platform/tween/Tween.h"

namespace cartoons {

using platform::EventListener;
using platform::MouseEvent;

namespace {
constexpr int OPTIONS = 5;
}  // namespace

std::shared_ptr<ParentCheck> ParentCheck::getInstance() { return platform::Single<ParentCheck>::get(); }

void ParentCheck::retire() { platform::clearTimeout(passTimer_); }

ParentCheck::~ParentCheck() { platform::clearTimeout(passTimer_); }

void ParentCheck::init(const std::shared_ptr<platform::DisplayObjectContainer>& view) {
  if (!view) return;
  view_ = view;
  view_->setVisible(false);
  if (auto* b = part(view_.get(), "btnBack"))
    app::MouseTouch::addEventListener(*b, MouseEvent::CLICK, EventListener(this, &ParentCheck::onBack));
  layout();
  auto* content = part(view_.get(), "content");
  showFrame(part(content, "txtAskParents"), app::GameData::lang);
  for (int i = 1; i <= OPTIONS; ++i)
    if (auto* o = part(content, "option" + std::to_string(i)))
      app::MouseTouch::addEventListener(*o, MouseEvent::MOUSE_DOWN, EventListener(this, &ParentCheck::onOption));
  app::ScreenSolution::getInstance()->addListener(&ParentCheck::onResize, this);
}

void ParentCheck::show(Action callback, platform::Value params) {
  action_ = std::move(callback);
  params_ = std::move(params);
  // A pass still pending belongs to the earlier request.
  platform::clearTimeout(passTimer_);
  passTimer_ = 0;
  // Second guard beside clearTimeout: a pass callback carries the number it was made with and does
  // nothing once this one has moved on.
  ++generation_;
  if (!view_) {
    app::log(this, "no gate view: the guarded page stays closed");
    return;
  }
  // A pass cancelled above would have given the children their input back, so it has to be done
  // here or the new question could not be tapped.
  view_->mouseChildren = true;
  // The gate stands in front of whatever its host shows, or it could not be answered.
  if (auto* p = view_->parent()) p->addChild(view_);
  ask();
}

void ParentCheck::ask() {
  auto* content = part(view_.get(), "content");
  auto* input = part(content, "inputView");
  setText(textOf(part(input, "answerView"), "numTxt"), "");
  // Rounds to the nearest whole number before adding one, so a draw of 0.04 gives 0 + 1 = 1 and a
  // draw of 0.97 gives 10 + 1 = 11.
  auto addend = [] { return static_cast<int>(std::lround(platform::random() * 10)) + 1; };
  const int a1 = addend(), a2 = addend();
  setText(textOf(input, "add1"), std::to_string(a1));
  setText(textOf(input, "add2"), std::to_string(a2));
  answer_ = a1 + a2;
  // The answer goes in first and repeated draws are thrown away, so exactly one of the five
  // options is right.
  std::vector<int> nums{answer_};
  while (nums.size() < OPTIONS) {
    int n = static_cast<int>(platform::random() * 99);
    bool seen = false;
    for (int m : nums) seen = seen || m == n;
    if (!seen) nums.push_back(n);
  }
  // Shuffles from the back so the answer does not stay in the first option. The draw has to stay
  // below 1: at i = 4 a draw of 1 would give j = 5, past the end.
  for (int i = OPTIONS - 1; i > 0; --i) {
    int j = static_cast<int>(platform::random() * (i + 1));
    std::swap(nums[size_t(i)], nums[size_t(j)]);
  }
  for (int i = 0; i < OPTIONS; ++i)
    setText(textOf(part(content, "option" + std::to_string(i + 1)), "numTxt"), std::to_string(nums[size_t(i)]));
  view_->setVisible(true);
}

std::vector<int> ParentCheck::options() const {
  std::vector<int> out;
  auto* content = part(view_.get(), "content");
  for (int i = 1; i <= OPTIONS; ++i) {
    auto* t = textOf(part(content, "option" + std::to_string(i)), "numTxt");
    // A missing option is reported as -1 so the positions still match the option numbers.
    out.push_back(t ? std::atoi(t->text.c_str()) : -1);
  }
  return out;
}

void ParentCheck::onOption(platform::Event& e) {
  // Taps are dropped while the gate is hidden or an earlier answer is still being played out.
  if (!view_ || !view_->visible() || !view_->mouseChildren) return;
  auto* option = dynamic_cast<platform::DisplayObject*>(e.currentTarget());
  auto* t = textOf(option, "numTxt");
  if (!t) return;
  view_->mouseChildren = false;
  char* end = nullptr;
  long picked = std::strtol(t->text.c_str(), &end, 10);
  // The whole label has to read as a number: an empty label or one such as "12a" counts as a wrong
  // answer.
  const bool right = end != t->text.c_str() && *end == '\0' && picked == answer_;
  auto* content = part(view_.get(), "content");
  auto* input = part(content, "inputView");
  if (right) {
    setText(textOf(part(input, "answerView"), "numTxt"), std::to_string(answer_));
    auto life = lifeToken();
    const auto gen = generation_;
    passTimer_ = platform::setTimeout(1000, [this, life, gen] {
      if (life.expired() || gen != generation_) return;
      passTimer_ = 0;
      hide();
      view_->mouseChildren = true;
      // Works on copies because the action may call show() again, which replaces action_ and
      // params_ while the call is still running.
      auto action = action_;
      auto params = params_;
      if (action) action(params);
    });
    return;
  }
  // With no input view there is nothing to shake, and so no tween whose end would unblock the
  // options.
  if (!input) {
    view_->mouseChildren = true;
    ask();
    return;
  }
  auto life = lifeToken();
  platform::TweenOptions shake;
  shake.repeat = 2;
  shake.yoyo = true;
  shake.onComplete = [this, life, input] {
    if (life.expired() || !view_) return;
    view_->mouseChildren = true;
    // Sets the resting x outright, wherever the last pass of the shake left the input.
    input->setX(970);
    // ask() makes the view visible, so asking after the gate was closed during the shake would
    // open it again.
    if (view_->visible()) ask();
  };
  platform::Tweens::to(input, 0.1, {{"x", 1137}}, shake);
}

void ParentCheck::onBack(platform::Event&) { hide(); }

void ParentCheck::hide() {
  if (view_) view_->setVisible(false);
}

void ParentCheck::onResize(app::Payload&) { layout(); }

void ParentCheck::layout() {
  if (!view_) return;
  auto ss = app::ScreenSolution::getInstance();
  const double s = ss->scale;
  if (auto* content = part(view_.get(), "content")) {
    content->setScale(s);
    content->setX(ss->xOffset);
    content->setY(ss->yOffset);
    // The backdrop sits inside the scaled content, so dividing by s cancels that scale: with s =
    // 0.5 and maxScale = 0.8 it gets 1.6, which shows as 0.8.
    if (auto* bg = part(content, "bg")) bg->setScale(ss->maxScale / s);
  }
  if (auto* b = part(view_.get(), "btnBack")) {
    b->setScale(s);
    b->setX(119 * s);
    b->setY(113 * s);
  }
}

}  // namespace cartoons
