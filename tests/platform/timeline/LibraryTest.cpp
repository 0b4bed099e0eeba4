// Loading the art: templates ("base", "params"), files and folders, and errors that name the
// file, the symbol and the field while the rest of the art still loads.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TimelineTest.h"

#include "platform/core/BitmapData.h"
#include "platform/core/EventLog.h"
#include "platform/core/TextField.h"

using namespace platform;

namespace {

class LibraryTest : public TimelineTest {};

// Accepts null, as a frame without art has no graphics, and returns null when nothing matches. The
// pointer leads into the drawing's own list, so use it before that list changes.
const GraphicsItem* firstOf(const Graphics* g, GraphicsItem::Kind kind) {
  if (!g) return nullptr;
  for (auto& it : g->items())
    if (it.kind == kind) return &it;
  return nullptr;
}

TEST_F(LibraryTest, TemplatesShareOneBodyAndDifferByParams) {
  // The two fruits come before the template they use, so a base may be defined later in the text.
  // A value that is just "$w" stays a number and sets the ellipse's width, while inside a longer
  // text it is written out: "a plum for 80". "Lemon" gives no "w" and gets the template's 60.
  load(R"({
    "ui.shiwai::Lemon": { "base": "FruitTemplate", "params": { "colour": "#f4e04d", "label": "lemon" } },
    "ui.shiwai::Plum": { "base": "FruitTemplate", "params": { "colour": "#7a2a8a", "label": "plum", "w": 80 } },
    "FruitTemplate": { "frames": 1, "params": { "w": 60 }, "children": [
        { "ellipse": [-30, -25, "$w", 50], "fill": "$colour", "stroke": "#5a4a00", "label": "$label" },
        { "text": "a $label for $w", "name": "caption" } ] }
  })");
  struct Case {
    const char* name;
    uint32_t fill;
    double width;
    const char* label;
  };
  for (auto c : {Case{"ui.shiwai::Lemon", 0xf4e04d, 60, "lemon"}, Case{"ui.shiwai::Plum", 0x7a2a8a, 80, "plum"}}) {
    SCOPED_TRACE(c.name);
    auto clip = create(c.name);
    ASSERT_NE(clip, nullptr);
    auto* shape = firstOf(clip->ownGraphics(), GraphicsItem::Ellipse);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->fill, c.fill);
    EXPECT_EQ(shape->w, c.width);
    // The art names a stroke colour but no thickness, so this is the default.
    EXPECT_EQ(shape->lineWidth, 2);
    auto* label = firstOf(clip->ownGraphics(), GraphicsItem::Text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.label);
    auto* caption = clip->child<TextField>("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, std::string("a ") + c.label + " for " + std::to_string(int(c.width)));
  }
  EXPECT_TRUE(traces().empty()) << allTraces();
}

TEST_F(LibraryTest, BaseChainsOverrideFieldsAndAddChildren) {
  // "addChildren" appends to the inherited list, deepest base first, whereas "children" replaces
  // it: "Replaced" loses both "r" and "inner" but keeps the two frames of "Root". "Leaf" overrides
  // the frame count and still inherits the label.
  load(R"({
    "Root": { "frames": 2, "labels": { "a": 2 }, "children": [ { "rect": [0, 0, 10, 10], "name": "r" } ] },
    "Mid": { "base": "Root", "addChildren": [ { "symbol": "Root", "name": "inner" } ] },
    "Leaf": { "base": "Mid", "frames": 4, "addChildren": [ { "text": "t", "name": "t" } ] },
    "Replaced": { "base": "Mid", "children": [ { "circle": [0, 0, 3], "name": "only" } ] }
  })");
  auto leaf = create("Leaf");
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->totalFrames(), 4);
  EXPECT_EQ(leaf->frameOfLabel("a"), 2);
  EXPECT_EQ(childNames(*leaf), (std::vector<std::string>{"r", "inner", "t"}));
  auto replaced = create("Replaced");
  EXPECT_EQ(childNames(*replaced), (std::vector<std::string>{"only"}));
  EXPECT_EQ(replaced->totalFrames(), 2);
}

TEST_F(LibraryTest, ErrorsNameFileSymbolAndFieldAndSkipOnlyWhatIsBroken) {
  struct Case {
    const char* json;
    std::vector<std::string> expect;  // pieces of one trace
    const char* symbol;               // made anyway? (a broken child is skipped, not its symbol)
    bool created;
  };
  // The upper cases break one child, action or label, so "A" is still made without it. From
  // "frames": 0 on, the fault lies in the symbol's own fields, its base or the whole text, and
  // nothing is made. Paths count from 0: "actions.2[1]" is the second action on frame 2.
  const Case cases[] = {
      {R"({"A": {"children": [{"rect": [0, 0, 10, 10], "fill": "#zz0000"}, {"circle": [0,0,1], "name": "ok"}]}})",
       {"case.json", "symbol \"A\"", "children[0].fill", "colour"}, "A", true},
      {R"({"A": {"frames": 3, "children": [{"rect": [0, 0, 1, 1], "frames": [4, 5]}]}})",
       {"case.json", "\"A\"", "children[0].frames"}, "A", true},
      {R"({"A": {"children": [{"rect": [0, 0, 1]}]}})", {"\"A\"", "children[0].rect", "4 numbers"}, "A", true},
      {R"({"A": {"children": [{"polygon": [0, 0, 1]}]}})", {"\"A\"", "children[0].polygon"}, "A", true},
      {R"({"A": {"children": [{"path": "M 0 0 X 3"}]}})", {"\"A\"", "children[0].path", "X"}, "A", true},
      {R"({"A": {"children": [{"name": "nothing"}]}})", {"\"A\"", "children[0]", "needs a shape"}, "A", true},
      {R"({"A": {"children": [{"symbol": "B", "at": [1]}]}})", {"\"A\"", "children[0].at"}, "A", true},
      {R"({"A": {"children": [{"text": {"fr": "salut"}}]}})", {"\"A\"", "children[0].text.fr"}, "A", true},
      {R"({"A": {"frames": 2, "actions": {"2": ["stop", "fly"]}}})", {"\"A\"", "actions.2[1]", "fly"}, "A", true},
      {R"({"A": {"frames": 2, "actions": {"nolabel": "stop"}}})", {"\"A\"", "actions.nolabel"}, "A", true},
      {R"({"A": {"frames": 2, "labels": {"x": 9}}})", {"\"A\"", "labels.x"}, "A", true},
      {R"({"A": {"children": [{"bitmap": "missing.png"}]}})", {"\"A\"", "children[0].bitmap", "missing.png"}, "A", true},
      {R"({"A": {"frames": 0}})", {"case.json", "\"A\"", "field frames"}, "A", false},
      {R"({"A": {"children": {"rect": [0, 0, 1, 1]}}})", {"\"A\"", "field children"}, "A", false},
      {R"({"A": {"base": "Nope"}})", {"\"A\"", "field base", "Nope"}, "A", false},
      {R"({"A": {"base": "B"}, "B": {"base": "A"}})", {"\"A\"", "field base", "loops"}, "A", false},
      {R"({"A": 5})", {"case.json", "\"A\"", "object"}, "A", false},
      {R"({"A": {"frames": 1}, )", {"case.json", "not valid JSON"}, "A", false},
      {R"(["A"])", {"case.json", "object of symbols"}, "A", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Both are emptied for each case: an "A" left from the last one could be created by mistake,
    // and an old trace could match.
    SymbolLibrary::instance().clear();
    EventLog::instance().clear();
    // The second argument is just the name that traces give for this text; no such file is opened.
    SymbolLibrary::instance().loadString(c.json, "case.json");
    // Created before the traces are read, because some faults show up only when the symbol is
    // built.
    auto clip = create(c.symbol);
    EXPECT_EQ(clip != nullptr, c.created);
    EXPECT_NE(traceWith(c.expect), "") << allTraces();
  }
  // A broken child goes; its siblings stay.
  SymbolLibrary::instance().clear();
  load(R"({"A": {"children": [{"rect": [0, 0, 10, 10], "fill": "#zz0000"}, {"circle": [0,0,1], "name": "ok"}]}})");
  auto a = create("A");
  EXPECT_NE(a->getChildByName("ok"), nullptr);
}

TEST_F(LibraryTest, BrokenSymbolIsReportedOnceAndOthersStillWork) {
  load(R"({"Bad": {"frames": "many"}, "Good": {"frames": 2}})");
  EXPECT_EQ(create("Bad"), nullptr);
  EXPECT_EQ(create("Bad"), nullptr);
  int reports = 0;
  // Each comparison adds 0 or 1. Both words must stand in the same trace for it to count as a
  // report about this symbol.
  for (auto& t : traces()) reports += t.find("\"Bad\"") != std::string::npos && t.find("frames") != std::string::npos;
  EXPECT_EQ(reports, 1) << allTraces();
  EXPECT_EQ(create("Good")->totalFrames(), 2);
}

TEST_F(LibraryTest, FolderLoadsEveryFileAndBitmapsRelativeToIt) {
  // Built from a path fixed at compile time, so the test does not depend on the working directory.
  std::string dir = std::string(SEASIDE_SOURCE_DIR) + "/tests/platform/timeline/fixtures";
  // The result counts the files that loaded. The broken one is traced and does not keep the others
  // from loading.
  EXPECT_EQ(SymbolLibrary::instance().loadDirectory(dir), 2) << allTraces();
  EXPECT_NE(traceWith({"broken.json", "not valid JSON"}), "") << allTraces();
  auto pic = create("fixture::Picture");
  ASSERT_NE(pic, nullptr);
  // The named bitmap is a Bitmap child of the file's size; the stand-in shape with a picture
  // draws the picture in its box; the one whose picture is missing keeps its shape, quietly.
  auto* photo = dynamic_cast<Bitmap*>(pic->getChildByName("photo"));
  ASSERT_NE(photo, nullptr);
  ASSERT_NE(photo->bitmapData, nullptr);
  EXPECT_EQ(photo->bitmapData->width(), 4);
  EXPECT_EQ(photo->bitmapData->height(), 2);
  EXPECT_EQ(photo->bitmapData->getPixel32(0, 0), 0xFFFF0000u);
  auto* bmpItem = firstOf(pic->ownGraphics(), GraphicsItem::Bitmap);
  ASSERT_NE(bmpItem, nullptr);
  EXPECT_EQ(bmpItem->w, 40);
  EXPECT_EQ(bmpItem->h, 20);
  EXPECT_NE(firstOf(pic->ownGraphics(), GraphicsItem::Rect), nullptr);
  EXPECT_EQ(traceWith({"nothere.png"}), "") << allTraces();
  EXPECT_TRUE(SymbolLibrary::instance().has("fixture::Other"));

  // Earlier traces go first, so the matches below belong to the missing folder and the missing
  // file.
  EventLog::instance().clear();
  EXPECT_EQ(SymbolLibrary::instance().loadDirectory(dir + "/none"), 0);
  EXPECT_NE(traceWith({"none"}), "");
  EXPECT_FALSE(SymbolLibrary::instance().loadFile(dir + "/nofile.json"));
  EXPECT_NE(traceWith({"nofile.json", "cannot read"}), "");
}

TEST_F(LibraryTest, ReloadingReplacesSymbolsAndRebuildsDependents) {
  load(R"({"Base": {"frames": 2}, "Kid": {"base": "Base"}})", "one.json");
  // "Kid" is built once here, so a result kept from its old base would show as 2 again after the
  // reload.
  EXPECT_EQ(create("Kid")->totalFrames(), 2);
  load(R"({"Base": {"frames": 7}})", "two.json");
  // Replacing a symbol is allowed, but the trace must name the new file, the symbol and the file
  // it came from before.
  EXPECT_NE(traceWith({"two.json", "\"Base\"", "one.json"}), "") << allTraces();
  EXPECT_EQ(create("Kid")->totalFrames(), 7);
}

TEST_F(LibraryTest, FramesDefaultToTheLastSpanLabelOrAction) {
  // Without "frames" the count is the highest frame mentioned: 6 ends the span, 4 holds the label
  // and 9 the action. A symbol that mentions none has one frame.
  load(R"({
    "BySpan": { "children": [ { "rect": [0, 0, 1, 1], "frames": [2, 6] } ] },
    "ByLabel": { "labels": { "x": 4 } },
    "ByAction": { "actions": { "9": "stop" } },
    "Empty": {}
  })");
  EXPECT_EQ(create("BySpan")->totalFrames(), 6);
  EXPECT_EQ(create("ByLabel")->totalFrames(), 4);
  EXPECT_EQ(create("ByAction")->totalFrames(), 9);
  EXPECT_EQ(create("Empty")->totalFrames(), 1);
}

}  // namespace

// A library text fetched from the web reads no picture of this machine: an absolute path, a
// climb with "..", or a folder planted in the text itself is refused with a trace. Only the
// folder of the download's own pictures is read.
TEST_F(LibraryTest, DownloadedFilesReadNoLocalPicture) {
  std::string dir = std::string(SEASIDE_SOURCE_DIR) + "/tests/platform/timeline/fixtures";
  // Adds a plain named rectangle next to the tested child, so the symbol is still made when the
  // picture is turned down.
  auto text = [](const std::string& child) {
    return R"({"web::Pic": {"children": [)" + child + R"(, {"rect": [0, 0, 40, 20], "name": "box"}]}})";
  };
  // The third path goes down into "sub" and then up twice, ending one level above its start. The
  // last case puts the picture on a shape instead of a bitmap item, which must be held to the same
  // rule.
  struct Case {
    std::string child;
  } refused[] = {
      {R"({"bitmap": ")" + dir + R"(/red.png", "name": "photo"})"},
      {R"({"bitmap": "../fixtures/red.png", "name": "photo"})"},
      {R"({"bitmap": "sub/../../red.png", "name": "photo"})"},
      {R"({"bitmap": "file:///etc/red.png", "name": "photo"})"},
      {R"({"bitmap": "red.png", "_dir": ")" + dir + R"(", "name": "photo"})"},
      {R"({"rect": [0, 0, 40, 20], "bitmap": ")" + dir + R"(/red.png", "name": "photo"})"},
  };
  for (auto& c : refused) {
    SCOPED_TRACE(c.child);
    SymbolLibrary::instance().clear();
    EventLog::instance().clear();
    ASSERT_TRUE(SymbolLibrary::instance().loadDownloaded(text(c.child), "https://127.0.0.1/res.json", ""));
    auto pic = create("web::Pic");
    ASSERT_NE(pic, nullptr);
    // The cast gives null both when "photo" is absent and when it is something other than a
    // Bitmap, as in the last case, where it is a shape.
    EXPECT_EQ(dynamic_cast<Bitmap*>(pic->getChildByName("photo")), nullptr);
    EXPECT_EQ(firstOf(pic->ownGraphics(), GraphicsItem::Bitmap), nullptr);
    EXPECT_NE(traceWith({"res.json", "refused"}), "") << allTraces();
  }
  // The app's own art reads the same picture, and so does a download from its own folder.
  SymbolLibrary::instance().clear();
  // The same relative name is used in both checks below, with the folder passed by the caller and
  // not taken from the text.
  SymbolLibrary::instance().loadString(text(R"({"bitmap": "red.png", "name": "photo"})"), "own.json", dir);
  EXPECT_NE(dynamic_cast<Bitmap*>(create("web::Pic")->getChildByName("photo")), nullptr);
  SymbolLibrary::instance().clear();
  SymbolLibrary::instance().loadDownloaded(text(R"({"bitmap": "red.png", "name": "photo"})"), "https://127.0.0.1/r", dir);
  EXPECT_NE(dynamic_cast<Bitmap*>(create("web::Pic")->getChildByName("photo")), nullptr);
}

TEST_F(LibraryTest, SymbolsInsideThemselvesAndEndlessChainsAreCutWithATrace) {
  // One inside itself, two inside each other, and a chain far deeper than any art goes.
  std::string chain = "{";
  const int links = 5000;
  // Each link holds the next under the name "next", which lets the loop below walk down the chain.
  for (int i = 0; i < links; ++i)
    chain += "\"Link" + std::to_string(i) + "\": {\"children\": [{\"symbol\": \"Link" + std::to_string(i + 1) +
             "\", \"name\": \"next\"}]},";
  chain += R"("Self": { "frames": 2, "children": [ { "rect": [0, 0, 5, 5] }, { "symbol": "Self", "name": "again" } ] },
    "Ping": { "children": [ { "symbol": "Pong", "name": "pong" } ] },
    "Pong": { "children": [ { "symbol": "Ping", "name": "ping" } ] } })";
  load(chain);

  auto self = create("Self");
  ASSERT_NE(self, nullptr);
  auto* again = self->child<MovieClip>("again");
  ASSERT_NE(again, nullptr);  // a placeholder keeps the name
  EXPECT_EQ(again->numChildren(), 0);
  EXPECT_NE(traceWith({"\"Self\"", "contains itself"}), "") << allTraces();
  // Self has two frames, so three ticks pass its end and start it again, with further chances to
  // build the inner copy.
  frames(3);  // playing on through the frames makes no more

  auto ping = create("Ping");
  ASSERT_NE(ping, nullptr);
  auto* pong = ping->child<MovieClip>("pong");
  ASSERT_NE(pong, nullptr);
  // The loop closes at the second "Ping": it keeps its name under "pong" but is left empty, so it
  // holds no further "Pong".
  ASSERT_NE(pong->child<MovieClip>("ping"), nullptr);
  EXPECT_EQ(pong->child<MovieClip>("ping")->numChildren(), 0);

  auto first = create("Link0");
  ASSERT_NE(first, nullptr);
  size_t depth = 0;
  // Counts "Link0" itself as 1 and goes down one level at a time. The bounds below leave room for
  // one clip beyond the limit.
  for (auto* c = first.get(); c; c = c->child<MovieClip>("next")) ++depth;
  EXPECT_LE(depth, ClassRegistry::MAX_NESTING + 1);
  EXPECT_GE(depth, ClassRegistry::MAX_NESTING);
  EXPECT_NE(traceWith({"nested deeper than"}), "") << allTraces();
}

TEST_F(LibraryTest, SymbolsThatFanOutPastTheBoundAreRefusedWithATrace) {
  // Each level holds ten copies of the next, eight deep: 10^8 clips from a file of a kilobyte.
  // Texts of 60 KB, a few hundred copies deep, pass the bytes bound before the count bound.
  std::string art = "{";
  // Builds Fan0 to Fan7, each with ten of the next. The whole multiplication sits in nested
  // references, so the text itself stays small.
  for (int i = 0; i < 8; ++i) {
    art += "\"Fan" + std::to_string(i) + "\": {\"children\": [";
    for (int k = 0; k < 10; ++k) art += std::string(k ? "," : "") + "{\"symbol\": \"Fan" + std::to_string(i + 1) + "\"}";
    art += "]},";
  }
  art += R"("Fan8": { "children": [ { "rect": [0, 0, 5, 5] } ] },
    "Wordy": { "children": [ )";
  // The comma goes before each entry except the first, since JSON allows none after the last.
  for (int k = 0; k < 40; ++k) art += std::string(k ? "," : "") + R"({ "symbol": "Page" })";
  art += R"( ] },
    "Page": { "children": [ )";
  // 40 pages of 40 texts make 1,600 texts, but at 60,000 characters each that is 96 million
  // characters.
  for (int k = 0; k < 40; ++k) art += std::string(k ? "," : "") + R"({ "name": "t", "text": ")" + std::string(60000, 'w') + R"(" })";
  art += R"( ] },
    "Tree": { "children": [ { "symbol": "Fan6" }, { "symbol": "Fan6", "name": "b" } ] } })";
  load(art);
  // The whole symbol is refused here, unlike nesting that goes too deep, where the outer clips are
  // kept.
  EXPECT_EQ(create("Fan0"), nullptr);
  EXPECT_NE(traceWith({"\"Fan0\"", "in one build; refused"}), "") << allTraces();
  EXPECT_EQ(create("Wordy"), nullptr);
  EXPECT_NE(traceWith({"\"Wordy\"", "in one build; refused"}), "") << allTraces();
  // Within the bound, even wide art is made whole (two hundred copies of a shape, and more).
  auto tree = create("Tree");
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->child<MovieClip>("b"), nullptr);
  EXPECT_EQ(tree->child<MovieClip>("b")->numChildren(), 10);
  // The bound applies to one build: Fan7 is part of the refused Fan0, yet can be made by itself
  // with its ten children.
  EXPECT_NE(create("Fan7"), nullptr);
}

TEST_F(LibraryTest, ParametersThatDoubleEachOtherAreRefusedOnceTooLong) {
  // Each parameter holds the next one twice (names shorten along the chain, as longer names
  // are put in first): 2^60 copies if nothing stopped it.
  auto name = [](int i) { return "n" + std::string(size_t(61 - i), 'z'); };
  std::string params;
  // The last steps show the growth: name(60) is "ab", name(59) becomes "ab ab" with 5 characters
  // and name(58) has 11. Each step back doubles the length and adds one space.
  for (int i = 0; i < 60; ++i) params += "\"" + name(i) + "\": \"$" + name(i + 1) + " $" + name(i + 1) + "\",";
  params += "\"" + name(60) + "\": \"ab\"";
  // "Fine" uses the same feature in moderation: "aa" holds "b" twice and gives "xyxy", so the
  // limit concerns length and not parameters that refer to others.
  load(R"({ "Bomb": { "params": { )" + params + R"( }, "children": [ { "text": "say $)" + name(0) + R"(", "name": "t" } ] },
            "Fine": { "params": { "aa": "$b$b", "b": "xy" }, "children": [ { "text": "see $aa", "name": "t" } ] } })");
  // The symbol itself is refused, instead of being shown with a text cut short.
  EXPECT_EQ(SymbolLibrary::instance().symbol("Bomb"), nullptr);
  EXPECT_NE(traceWith({"Bomb", "params", "grows past"}), "") << allTraces();
  auto fine = create("Fine");
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(fine->child<TextField>("t")->text, "see xyxy");
}

TEST_F(LibraryTest, ArtFilesThatAreSpecialDeepOrTooLargeAreRefusedWithATrace) {
  namespace fs = std::filesystem;
  auto dir = fs::path(::testing::TempDir()) / "art-hostile";
  // Removes what an interrupted run may have left; mkfifo would fail on a name that already
  // exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Opening a pipe that has no writer blocks the reader, so the loader must look at the kind of
  // file before it opens one.
  ASSERT_EQ(::mkfifo((dir / "a-fifo.json").c_str(), 0644), 0);
  // The link has an ordinary name but leads to a device that never ends, so the check must apply
  // to the link's target.
  fs::create_symlink("/dev/zero", dir / "b-zero.json");
  // The brackets are balanced, so depth is the only objection to this text. The temporary stream
  // closes at the end of the statement, which leaves the file complete before the folder is
  // loaded.
  std::ofstream(dir / "c-deep.json") << "{\"Deep\": {\"x\": " << std::string(100000, '[') << std::string(100000, ']') << "}}";
  std::ofstream(dir / "d-good.json") << R"({"Good": {"children": [{"rect": [0, 0, 1, 1]}]}})";
  // The good file is the one counted, so the three refusals neither stop the folder nor add to the
  // result.
  EXPECT_EQ(SymbolLibrary::instance().loadDirectory(dir.string()), 1);
  EXPECT_TRUE(SymbolLibrary::instance().has("Good"));
  EXPECT_FALSE(SymbolLibrary::instance().has("Deep"));
  EXPECT_NE(traceWith({"a-fifo.json", "not a regular file"}), "") << allTraces();
  EXPECT_NE(traceWith({"b-zero.json", "not a regular file"}), "") << allTraces();
  EXPECT_NE(traceWith({"c-deep.json", "nesting deeper"}), "") << allTraces();
  fs::remove_all(dir);
}
