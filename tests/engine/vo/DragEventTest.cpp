// The drag event: its defaults, its copy, and a last handler that dies before it is read.
#include <gtest/gtest.h>

#include "engine/events/DragEvent.h"
#include "platform/core/DisplayObject.h"

using engine::IDropHandler;
using engine::events::DragEvent;
using engine::vo::TouchedPointItem;

namespace {
// Both a display object and a drop handler, so one pointer can serve as the drag event's last
// handler; the stubs only satisfy the interface.
struct Target : platform::Sprite, IDropHandler {
  IDropHandler* findHandler(const TouchedPointItem&, IDropHandler*) override { return this; }
  void handleDrop(TouchedPointItem&) override {}
  void handleEnter(TouchedPointItem&) override {}
};
}  // namespace

TEST(DragEvent, BubblesByDefaultAndCopiesKeepRecordAndHandler) {
  auto t = platform::make<Target>();
  auto item = std::make_shared<TouchedPointItem>(platform::make<platform::Sprite>());
  item->touchedId = 7;
  DragEvent e(DragEvent::DRAG_DROP, t.get(), item);
  EXPECT_TRUE(e.bubbles());
  EXPECT_FALSE(e.cancelable());
  auto copy = e.clone();
  // The cast yields null if clone() returned a plain base event, and the assertion then stops the
  // test before d is dereferenced.
  auto* d = dynamic_cast<DragEvent*>(copy.get());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type(), "drag_drop");
  // Compares shared pointers, so the clone must share the very same record, not hold an equal
  // copy.
  EXPECT_EQ(d->touchedPointItem, item);
  EXPECT_EQ(d->lastHandler(), t.get());
  EXPECT_TRUE(d->bubbles());
  DragEvent plain(DragEvent::DRAG_START);
  EXPECT_EQ(plain.lastHandler(), nullptr);
  EXPECT_EQ(plain.touchedPointItem, nullptr);
}

TEST(DragEvent, ReachesAncestorsAndForgetsADeadHandler) {
  auto root = platform::make<platform::Sprite>();
  auto child = platform::make<platform::Sprite>();
  root->addChild(child);
  std::string heard;
  auto cb = platform::EventListener::fn(root.get(), [&](platform::Event& ev) {
    auto& d = static_cast<DragEvent&>(ev);
    heard = d.type() + (d.lastHandler() ? " with handler" : " without handler");
  });
  root->addEventListener(DragEvent::DRAG_DROP, cb);
  // Declared outside the block below so that the event outlives the handler it is given there.
  DragEvent e(DragEvent::DRAG_DROP, nullptr, std::make_shared<TouchedPointItem>(child));
  {
    // t is the only owner, so the target is destroyed at the closing brace, before the dispatch.
    auto t = platform::make<Target>();
    e = DragEvent(DragEvent::DRAG_DROP, t.get(), std::make_shared<TouchedPointItem>(child));
  }
  // Dispatched on the child but heard on root: without bubbling, heard would stay empty.
  child->dispatchEvent(e);
  EXPECT_EQ(heard, "drag_drop without handler");
}
