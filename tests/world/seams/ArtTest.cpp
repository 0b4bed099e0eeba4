// The art of the beach and of the places a child walks into: every piece is drawn (none is
// skipped as unreadable), and words painted into it follow the game's language, as the shop's
// sign and the juice stand's awning do.
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolBuilder.h"
#include "platform/timeline/SymbolLibrary.h"
#include "engine/gameapp/SceneLift.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/WorldTest.h"

namespace {

const std::vector<std::string> kFiles = {"outdoor.json",   "outdoor-doors.json", "outdoor-furniture.json",
                                         "outdoor-sea.json", "overlays.json",    "juice.json",
                                         "shangdian.json", "biaoyanguan.json", "kejiguan.json",
                                         "kejiguan-hall.json"};

const std::regex kWord("[A-Za-z]{2,}");

// A word that reads the same in every language frame was painted in English only.
void collect(const std::vector<platform::GraphicsItem>& en, const std::vector<platform::GraphicsItem>& zh,
             const std::string& where, std::vector<std::string>& out) {
  for (size_t i = 0; i < en.size(); ++i) {
    if (en[i].kind != platform::GraphicsItem::Text || !std::regex_search(en[i].text, kWord)) continue;
    if (i < zh.size() && zh[i].text != en[i].text) continue;
    out.push_back(where + ": \"" + en[i].text + "\"");
  }
}

}  // namespace

class ArtWordsTest : public WorldTest {};

TEST_F(ArtWordsTest, EveryPieceOfTheArtIsReadable) {
  for (const auto& file : kFiles) {
    SCOPED_TRACE(file);
    std::ifstream in(platform::SymbolLibrary::defaultDirectory() + "/" + file);
    ASSERT_TRUE(in);
    auto lib = platform::Value::parse(in);
    for (auto& [name, body] : lib.items()) {
      // Templates and what is made from them read only with their parameters filled in.
      if (name.starts_with("_") || !body.is_object() || body.contains("base") ||
          body.dump().find("\"$") != std::string::npos)
        continue;
      platform::SymbolBuilder b(name, file);
      EXPECT_TRUE(b.build(body)) << name;
      EXPECT_EQ(b.errors(), 0) << name;
    }
  }
}

TEST_F(ArtWordsTest, EveryWordOnTheBeachAndInThePlacesFollowsTheLanguage) {
  auto& lib = platform::SymbolLibrary::instance();
  std::vector<std::string> english;
  size_t seen = 0;
  for (const auto& name : lib.names()) {
    auto sym = lib.symbol(name);
    if (!sym) continue;
    auto file = std::filesystem::path(sym->file).filename().string();
    if (std::find(kFiles.begin(), kFiles.end(), file) == kFiles.end()) continue;
    ++seen;
    for (const auto& art : sym->art) collect(art.items[0], art.items[1], name, english);
    for (const auto& ch : sym->children) {
      if (ch.kind == platform::ChildDef::Text && std::regex_search(ch.text[0], kWord) && ch.text[0] == ch.text[1])
        english.push_back(name + "/" + ch.name + ": \"" + ch.text[0] + "\"");
      if (ch.kind == platform::ChildDef::Shape && ch.graphics[0] && ch.graphics[1])
        collect(ch.graphics[0]->items(), ch.graphics[1]->items(), name + "/" + ch.name, english);
    }
  }
  EXPECT_GT(seen, 50u);
  EXPECT_TRUE(english.empty()) << ::testing::PrintToString(english);
}

TEST_F(ArtWordsTest, TheShopsSignHangsBelowTheScreensTopButtons) {
  // The back and medal buttons fill the top 194 units of the screen; the shop view stands at y 0.
  auto sym = platform::SymbolLibrary::instance().symbol("ui.stores::ShangDian");
  ASSERT_TRUE(sym);
  int signs = 0;
  for (const auto& art : sym->art)
    for (const auto& it : art.items[0])
      if (it.kind == platform::GraphicsItem::Text && it.text == "SHOP") {
        ++signs;
        EXPECT_GT(it.y + it.h / 2 - it.fontSize / 2, 194) << "the sign's letters start at y " << it.y;
      }
  EXPECT_EQ(signs, 1);
}

TEST_F(ArtWordsTest, TheBeachsSignsLieClearOfTheSwitchersPathAndStayOnScreenWithTheTrayOpen) {
  // Panning carries the switcher over the whole beach at its editor y; the open tray lifts it
  // with the art, and lifts the top of the art off the screen.
  auto& lib = platform::SymbolLibrary::instance();
  auto floor = lib.symbol("ui::Tambrila");
  ASSERT_TRUE(floor);
  const platform::ChildDef* at = floor->findChild("dayNightSwitcher");
  ASSERT_TRUE(at);
  auto sw = platform::ClassRegistry::instance().create<platform::DisplayObject>("ui::DayNightSwitcher");
  ASSERT_TRUE(sw);
  double r = sw->getBounds(sw.get()).height / 2;
  double top = at->y - r, bottom = at->y + r;
  double screenTop = -engine::gameapp::SceneLift::OPEN_Y;
  int signs = 0;
  for (const char* view : {"TambrilaDayView", "TambrilaNightView"}) {
    auto sym = lib.symbol(view);
    ASSERT_TRUE(sym) << view;
    for (const auto& it : sym->artAt(1, 1)->items()) {
      if (it.kind != platform::GraphicsItem::Text) continue;
      ++signs;
      double mid = it.y + it.h / 2;
      EXPECT_TRUE(mid + it.fontSize / 2 < top || mid - it.fontSize / 2 > bottom)
          << view << ": \"" << it.text << "\" at y " << mid << " within the switcher's path " << top << " to " << bottom;
      EXPECT_GT(mid - it.fontSize / 2, screenTop) << view << ": \"" << it.text << "\" at y " << mid << " leaves the screen with the tray open";
    }
  }
  EXPECT_GE(signs, 6);
}
