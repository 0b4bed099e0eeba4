/*
 * Sends events through a small chain of sprites and compares the log of who heard them, and in
 * which phase, with the expected order. An event goes down from the top through the capture
 * listeners, reaches its target and, if it bubbles, climbs back up; listeners can cut that path
 * short. Other tests cover changes to the listener list during a dispatch, stage events sent to a
 * subtree, and frame events that need no tree. Listeners are registered as an object and a method,
 * and the same pair is used to remove them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DataEvent.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/FrameBroadcast.h"
#include "platform/core/Stage.h"

using namespace platform;

namespace {
// Records "<name>:<phase>" for every event it hears.
struct Recorder : Sprite {
  // Borrowed, not owned: it must be set before the first event arrives, since onEvent writes
  // through it unchecked.
  std::vector<std::string>* out = nullptr;
  void onEvent(Event& e) {
    // The current target is the object whose listener is running, not the one the event was sent
    // to. That is how an event sent to leaf gets logged as "mid:3". Phases are 1 for capture, 2
    // for the target and 3 for bubbling.
    auto* cur = e.currentTargetAs<DisplayObject>();
    out->push_back(cur->name + ":" + std::to_string(int(e.eventPhase())));
  }
  // Logs first and stops afterwards, so the stopping listener itself appears in the log.
  void onStop(Event& e) {
    onEvent(e);
    e.stopPropagation();
  }
  void onStopNow(Event& e) {
    onEvent(e);
    e.stopImmediatePropagation();
  }
};

// A chain of top, mid and leaf writing to one log, so the entries keep the order of the calls
// across objects. The nodes hold the address of log, so a Tree must stay where it was built.
struct Tree {
  std::vector<std::string> log;
  std::shared_ptr<Recorder> top = make<Recorder>(), mid = make<Recorder>(), leaf = make<Recorder>();
  Tree() {
    top->name = "top", mid->name = "mid", leaf->name = "leaf";
    for (auto* r : {top.get(), mid.get(), leaf.get()}) r->out = &log;
    top->addChild(mid);
    mid->addChild(leaf);
  }
  // The same method is registered twice on each node without counting as a duplicate, because the
  // capture flag differs. That is why leaf appears twice in the expected logs.
  void listenAll(const std::string& type) {
    for (auto* r : {top.get(), mid.get(), leaf.get()}) {
      r->addEventListener(type, EventListener(r, &Recorder::onEvent), true);
      r->addEventListener(type, EventListener(r, &Recorder::onEvent), false);
    }
  }
};
}  // namespace

TEST(Events, CaptureTargetBubbleOrder) {
  Tree t;
  t.listenAll("ping");
  Event e("ping", true);
  t.leaf->dispatchEvent(e);
  // Capture listeners on the target run at the target phase too.
  std::vector<std::string> want = {"top:1", "mid:1", "leaf:2", "leaf:2", "mid:3", "top:3"};
  EXPECT_EQ(t.log, want);
}

TEST(Events, NonBubblingStopsAtTarget) {
  Tree t;
  t.listenAll("ping");
  t.leaf->dispatchEvent(Event("ping", false));
  std::vector<std::string> want = {"top:1", "mid:1", "leaf:2", "leaf:2"};
  EXPECT_EQ(t.log, want);
}

TEST(Events, StopPropagationFinishesTheCurrentObject) {
  Tree t;
  t.mid->addEventListener("ping", EventListener(t.mid.get(), &Recorder::onStop));
  // Priority -1 runs after the default. This second listener on mid is still called because
  // stopPropagation only keeps the event from moving on, here to top.
  t.mid->addEventListener("ping", EventListener(t.mid.get(), &Recorder::onEvent), false, -1);
  t.top->addEventListener("ping", EventListener(t.top.get(), &Recorder::onEvent));
  t.leaf->dispatchEvent(Event("ping", true));
  std::vector<std::string> want = {"mid:3", "mid:3"};
  EXPECT_EQ(t.log, want);
}

TEST(Events, StopImmediatePropagationSkipsTheRest) {
  Tree t;
  t.mid->addEventListener("ping", EventListener(t.mid.get(), &Recorder::onStopNow));
  // The same setup with the immediate stop: the second listener on mid is not called, so one entry
  // remains.
  t.mid->addEventListener("ping", EventListener(t.mid.get(), &Recorder::onEvent), false, -1);
  t.leaf->dispatchEvent(Event("ping", true));
  std::vector<std::string> want = {"mid:3"};
  EXPECT_EQ(t.log, want);
}

TEST(Events, PrioritiesThenRegistrationOrderAndNoDuplicates) {
  struct P : Sprite {
    std::vector<int> got;
    void a(Event&) { got.push_back(1); }
    void b(Event&) { got.push_back(2); }
    void c(Event&) { got.push_back(3); }
  };
  auto p = make<P>();
  p->addEventListener("x", EventListener(p.get(), &P::a));
  p->addEventListener("x", EventListener(p.get(), &P::b), false, 10);
  p->addEventListener("x", EventListener(p.get(), &P::c));
  p->addEventListener("x", EventListener(p.get(), &P::a));  // already there
  p->dispatchEvent(Event("x"));
  // Priority 10 puts b first; a and c share the default and keep their order of registration. The
  // repeated a is dropped without moving it behind c.
  EXPECT_EQ(p->got, (std::vector<int>{2, 1, 3}));
}

TEST(Events, ListenersAddedOrRemovedDuringDispatch) {
  struct P : Sprite {
    std::vector<std::string> got;
    void first(Event&) {
      got.push_back("first");
      addEventListener("x", EventListener(this, &P::added));
      removeEventListener("x", EventListener(this, &P::third));
    }
    void added(Event&) { got.push_back("added"); }
    void third(Event&) { got.push_back("third"); }
  };
  auto p = make<P>();
  p->addEventListener("x", EventListener(p.get(), &P::first));
  p->addEventListener("x", EventListener(p.get(), &P::third));
  p->dispatchEvent(Event("x"));
  // A listener added during a dispatch waits for the next one, while a removed one is skipped at
  // once, even though its turn had not come yet.
  EXPECT_EQ(p->got, (std::vector<std::string>{"first"}));
  p->got.clear();
  p->dispatchEvent(Event("x"));
  // The first listener adds and removes again on this run, but both calls change nothing by now,
  // so "added" is heard once.
  EXPECT_EQ(p->got, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, DataEventClonesWithItsData) {
  DataEvent e("LoadCompleted", Value{{"pt", {{"x", 3}}}}, true);
  auto c = e.clone();
  // The clone arrives through a base pointer; the cast shows that it is a full DataEvent and not a
  // plain event that lost its data.
  auto* d = dynamic_cast<DataEvent*>(c.get());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type(), "LoadCompleted");
  EXPECT_TRUE(d->bubbles());
  EXPECT_EQ(d->data["pt"]["x"], 3);
}

TEST(Events, StageEventsReachWholeSubtreesInOrder) {
  Stage stage;
  Tree t;
  for (auto* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
    for (auto* r : {t.top.get(), t.mid.get(), t.leaf.get()})
      r->addEventListener(type, EventListener(r, &Recorder::onEvent));
  stage.addChild(t.top);
  // Every node is the target of its own event, hence phase 2 throughout, and parents come before
  // their children.
  EXPECT_EQ(t.log, (std::vector<std::string>{"top:2", "mid:2", "leaf:2"}));
  EXPECT_EQ(t.leaf->stage(), &stage);
  t.log.clear();
  stage.removeChild(t.top.get());
  EXPECT_EQ(t.log, (std::vector<std::string>{"top:2", "mid:2", "leaf:2"}));
  EXPECT_EQ(t.leaf->stage(), nullptr);
  // Re-parenting on the stage leaves and joins again, as the runtime does.
  stage.addChild(t.top);
  t.log.clear();
  t.top->addChild(t.leaf);
  // One entry is for leaving and one for joining. Only leaf moves, so top and mid hear nothing.
  EXPECT_EQ(t.log, (std::vector<std::string>{"leaf:2", "leaf:2"}));
  EXPECT_EQ(t.leaf->stage(), &stage);
}

TEST(Events, EnterFrameReachesListenersOnAndOffTheTree) {
  struct F : Sprite {
    int frames = 0;
    void onFrame(Event&) { ++frames; }
  };
  auto on = make<F>(), off = make<F>();
  Stage stage;
  stage.addChild(on);
  on->addEventListener(Event::ENTER_FRAME, EventListener(on.get(), &F::onFrame));
  off->addEventListener(Event::ENTER_FRAME, EventListener(off.get(), &F::onFrame));
  // Frame events go straight to whoever listens, so a sprite that was never added to the stage
  // counts the frame as well.
  FrameBroadcast::instance().broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(on->frames, 1);
  EXPECT_EQ(off->frames, 1);
  off->removeEventListener(Event::ENTER_FRAME, EventListener(off.get(), &F::onFrame));
  FrameBroadcast::instance().broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(off->frames, 1);
  // A dispatcher that dies is forgotten.
  on.reset();
  FrameBroadcast::instance().broadcast(Event::ENTER_FRAME);
}

TEST(Events, DispatchOffTheTreeIsHarmless) {
  auto lone = make<Sprite>();
  EXPECT_TRUE(lone->dispatchEvent(Event("x", true)));
  Event e("y", true);
  Sprite plain;  // not even shared-owned
  // The object lives on the stack with no shared owner, so dispatching may not depend on getting a
  // shared pointer to the target. The result is true because no listener cancelled the event.
  EXPECT_TRUE(plain.dispatchEvent(e));
}

TEST(Events, ListenerWhoseObjectDiedIsSkipped) {
  auto target = make<Sprite>();
  {
    auto listener = make<Recorder>();
    std::vector<std::string> log;
    listener->out = &log;
    target->addEventListener("x", EventListener(listener.get(), &Recorder::onEvent));
  }
  // Both the recorder and its log are gone by now. Registration does not keep the object alive,
  // and the call has to be skipped, since running it would write to a destroyed vector.
  EXPECT_NO_FATAL_FAILURE(target->dispatchEvent(Event("x")));
}
