#pragma once
// The science hall's games on a small test stage: the skeleton on the left, the jigsaw game
// on the right, both unscaled in a holder that records any press that gets past them.
#include <memory>
#include <string>

#include "world/WorldTest.h"
#include "world/kejiguan/PressablePoint.h"
#include "world/kejiguan/KongLongGu.h"
#include "world/kejiguan/PuzzleGame.h"

class KejiguanTest : public WorldTest {
 protected:
  void stageReady() override {
    WorldTest::stageReady();
    auto& reg = platform::ClassRegistry::instance();
    holder = platform::make<platform::Sprite>();
    // A backdrop, so that a press that gets past a game is heard by the holder.
    holder->graphics.beginFill(0xdfeaf2);
    holder->graphics.drawRect(0, 0, 2160, 1080);
    holder->graphics.endFill();
    skeleton = std::dynamic_pointer_cast<world::kejiguan::KongLongGu>(reg.create(world::kejiguan::KongLongGu::CLASS_NAME));
    puzzle = std::dynamic_pointer_cast<world::kejiguan::PuzzleGame>(reg.create(world::kejiguan::PuzzleGame::CLASS_NAME));
    ASSERT_TRUE(skeleton && puzzle);
    skeleton->setX(540), skeleton->setY(400);
    puzzle->setX(1160), puzzle->setY(150);
    holder->addChild(skeleton);
    holder->addChild(puzzle);
    app::MouseTouch::addEventListener(*holder, platform::MouseEvent::MOUSE_DOWN,
                                      platform::EventListener::fn(nullptr, [this](platform::Event&) { ++pressesPast; }));
    stage_->addChild(holder);
  }
  void SetUp() override {
    WorldTest::SetUp();
    makeStage(2160, 1080);
  }

  // A stage point that hits the object (the one nearest its centre).
  platform::Point grabPoint(const platform::DisplayObject& o) {
    auto p = pressablePoint(*stage_, o);
    EXPECT_TRUE(p) << "nothing of " << o.name << " can be hit";
    return p.value_or(platform::Point{});
  }
  static std::string pt(platform::Point p) { return at(p); }
  void down(int id, platform::Point p) { script("down " + std::to_string(id) + " " + pt(p)); }
  void move(int id, platform::Point p) { script("move " + std::to_string(id) + " " + pt(p)); }
  void up(int id, platform::Point p) { script("up " + std::to_string(id) + " " + pt(p)); }

  std::shared_ptr<platform::Sprite> holder;
  std::shared_ptr<world::kejiguan::KongLongGu> skeleton;
  std::shared_ptr<world::kejiguan::PuzzleGame> puzzle;
  int pressesPast = 0;
};
