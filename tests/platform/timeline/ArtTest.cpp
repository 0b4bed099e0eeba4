// What a frame draws: the shared own graphics of a frame, texts per language, animated
// children, art above instances, and code's drawing under the art.
#include "TimelineTest.h"

#include "platform/core/TextField.h"

using namespace platform;

namespace {

// A pair in "frames" is a span with both ends included, and a single number is one frame, so
// "Card" has nothing on frame 4. "lang" lists texts by language frame: 1, 2, 3. A "from"/"to" pair
// runs over the item's own span, and a name turns an item into a child.
const char* kLib = R"({
  "Card": { "frames": 4, "children": [
      { "rect": [0, 0, 100, 50], "fill": "#3aa0ff", "label": "card", "frames": [1, 2] },
      { "rect": [0, 0, 100, 50], "fill": "#ff0000", "frames": 3 },
      { "text": { "en": "Hello", "zh-CN": "你好", "zh-TW": "妳好" }, "at": [50, 80], "size": 18, "frames": [1, 3] }
  ] },
  "Bar": { "frames": 5, "children": [
      { "rect": [-300, -20, 600, 40], "fill": "#ffffff" },
      { "rect": [-300, -20, 600, 40], "fill": "#3aa0ff", "name": "fill", "scaleX": { "from": 0, "to": 1 }, "y": 3 },
      { "symbol": "Card", "name": "card", "at": { "from": [0, 0], "to": [40, -20] }, "frames": [2, 4] },
      { "circle": [0, 0, 4], "fill": "#000000" },
      { "text": "named", "name": "title", "box": [10, 10, 200, 30], "align": "left",
        "lang": ["English", "简体", "繁體"], "color": "#112233", "bold": true }
  ] }
})";

class ArtTest : public TimelineTest {
 protected:
  void SetUp() override {
    TimelineTest::SetUp();
    load(kLib);
  }
};

TEST_F(ArtTest, FrameArtIsSharedAmongInstancesAndFramesThatDrawTheSame) {
  auto a = create("Card");
  auto b = create("Card");
  const Graphics* g1 = a->ownGraphics();
  ASSERT_NE(g1, nullptr);
  EXPECT_EQ(g1, b->ownGraphics());
  a->gotoAndStop(2);
  EXPECT_EQ(a->ownGraphics(), g1) << "frames 1 and 2 draw the same items";
  a->gotoAndStop(3);
  ASSERT_NE(a->ownGraphics(), nullptr);
  EXPECT_NE(a->ownGraphics(), g1);
  // The red rectangle belongs to frame 3 alone, so it identifies which frame's drawing was
  // returned.
  EXPECT_EQ(a->ownGraphics()->items()[0].fill, 0xff0000u);
  a->gotoAndStop(4);
  EXPECT_EQ(a->ownGraphics(), nullptr) << "a frame without art draws nothing";
  EXPECT_EQ(a->numChildren(), 0) << "unnamed still art is drawn, not made into children";

  // The stand-in shape carries its label; the text is centred on its point.
  std::vector<std::string> texts;
  for (auto& it : g1->items())
    if (it.kind == GraphicsItem::Text) texts.push_back(it.text);
  // The order is the order of drawing: the rectangle with its label first, then the text item.
  EXPECT_EQ(texts, (std::vector<std::string>{"card", "Hello"}));
  auto& hello = g1->items().back();
  EXPECT_NEAR(hello.x + hello.w / 2, 50, 1e-9);
  EXPECT_NEAR(hello.y + hello.h / 2, 80, 1e-9);
}

TEST_F(ArtTest, TextsFollowTheLanguageFrame) {
  auto card = create("Card");
  // Skips the rectangle's label, leaving the translated text, or an empty string if the frame
  // draws no other text.
  auto textOf = [](const Graphics* g) {
    for (auto& it : g->items())
      if (it.kind == GraphicsItem::Text && it.text != "card") return it.text;
    return std::string();
  };
  EXPECT_EQ(textOf(card->ownGraphics()), "Hello");
  // The clip is neither rebuilt nor moved between these checks, so a drawing kept per frame must
  // also depend on the language.
  setLanguageFrame(2);
  EXPECT_EQ(textOf(card->ownGraphics()), "你好");
  setLanguageFrame(3);
  EXPECT_EQ(textOf(card->ownGraphics()), "妳好");
  // Made while the language frame is 3, so it takes the third entry of "lang" and not the plain
  // "text" value.
  auto bar = create("Bar");
  auto* title = bar->child<TextField>("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "繁體");
  EXPECT_EQ(title->textColor, 0x112233u);
  EXPECT_TRUE(title->bold);
  EXPECT_EQ(title->align, TextAlign::Left);
  // Position and width come from "box": [10, 10, 200, 30].
  EXPECT_EQ(title->x(), 10);
  EXPECT_EQ(title->boxWidth, 200);
}

TEST_F(ArtTest, AnimatedPropertiesStepEachFrameAndOthersStayAsCodeSetThem) {
  auto bar = create("Bar");
  auto* fill = bar->getChildByName("fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->scaleX(), 0);
  EXPECT_EQ(fill->y(), 3);
  fill->setY(99);  // not animated: code's value stays
  std::vector<double> scales;
  // Five frames make four steps from 0 to 1, so each adds 0.25. These values are exact in binary,
  // which allows comparing with ==.
  for (int i = 0; i < 4; ++i) {
    frames(1);
    scales.push_back(fill->scaleX());
  }
  EXPECT_EQ(scales, (std::vector<double>{0.25, 0.5, 0.75, 1}));
  EXPECT_EQ(fill->y(), 99);
  // The instance's position runs across its own span, frames 2 to 4.
  bar->gotoAndStop(3);
  auto* card = bar->getChildByName("card");
  ASSERT_NE(card, nullptr);
  // Frame 3 is halfway through the span 2 to 4, so x is half of 40 and y half of -20.
  EXPECT_EQ(card->x(), 20);
  EXPECT_EQ(card->y(), -10);
  bar->gotoAndStop(4);
  EXPECT_EQ(card->x(), 40);
  // A tween on a timeline clip's "frame" drives it like gotoAndStop.
  EXPECT_TRUE(bar->setNumber("frame", 2.2));
  EXPECT_EQ(bar->currentFrame(), 2);
  EXPECT_EQ(bar->getChildByName("card"), card);
  EXPECT_EQ(card->x(), 0);
}

TEST_F(ArtTest, ArtAboveAnInstanceStaysAboveItAsItsOwnShape) {
  auto bar = create("Bar");
  bar->gotoAndStop(2);
  // Own graphics: the white bar only (the art below every child); then the children in order.
  ASSERT_NE(bar->ownGraphics(), nullptr);
  EXPECT_EQ(bar->ownGraphics()->items().size(), 1u);
  // The unnamed entry is the circle. It follows named items in the art, so drawing it with the
  // parent's own graphics would put it beneath them; it becomes a child at its own depth instead.
  EXPECT_EQ(childNames(*bar), (std::vector<std::string>{"fill", "card", "", "title"}));
  auto* dot = bar->getChildAt(2);
  ASSERT_NE(dot->ownGraphics(), nullptr);
  EXPECT_EQ(dot->ownGraphics()->items()[0].kind, GraphicsItem::Ellipse);
  // Every bar shares the dot's drawing.
  auto other = create("Bar");
  // The new bar is on frame 1, where there is no card yet, so the dot has index 1 instead of 2.
  EXPECT_EQ(other->getChildAt(1)->ownGraphics(), dot->ownGraphics());
}

TEST_F(ArtTest, CodeDrawingLiesUnderTheFrameArt) {
  auto card = create("Card");
  const Graphics* art = card->ownGraphics();
  card->graphics.beginFill(0x00ff00);
  card->graphics.drawRect(-5, -5, 10, 10);
  const Graphics* merged = card->ownGraphics();
  ASSERT_NE(merged, nullptr);
  // The merged list holds the code's green rectangle first, then the art's items, beginning with
  // the blue one.
  ASSERT_EQ(merged->items().size(), art->items().size() + 1);
  EXPECT_EQ(merged->items()[0].fill, 0x00ff00u);
  EXPECT_EQ(merged->items()[1].fill, 0x3aa0ffu);
  EXPECT_EQ(card->ownGraphics(), merged) << "kept while neither changes";
  // The number is copied before the edit because the merged drawing may be updated in place, where
  // comparing addresses would show no change.
  uint64_t v = merged->version();
  card->graphics.drawRect(0, 0, 1, 1);
  EXPECT_NE(card->ownGraphics()->version(), v);
  card->gotoAndStop(4);
  // Frame 4 has no art to merge, so the clip's own drawing is returned directly.
  EXPECT_EQ(card->ownGraphics(), &card->graphics);
  // The code's rectangle runs from -5 to 5 on both axes, so the bounds must take code drawing into
  // account.
  EXPECT_TRUE(card->getBounds(card.get()).containsPoint({-4, -4}));
}

}  // namespace
