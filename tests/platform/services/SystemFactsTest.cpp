/*
 * Checks how facts about the machine, such as language, dpi, touch, manufacturer and system, are
 * settled from an explicit setting, the pose named by the "device" setting, what was recorded for
 * the machine, or a fallback. The tests write to process-wide state (the Settings and EventLog
 * singletons, the machine facts and the environment) and read the answers back through the static
 * methods of SystemFacts. That state outlives a test, so the fixture wipes it before and after
 * each one. Rejected text is observed through the trace entries it leaves in the event log.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/SystemFacts.h"

using namespace platform;

namespace {

class SystemFactsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is cleared after both resets, so a trace they might write is not counted by the
    // test.
    Settings::instance().reset();
    SystemFacts::clearMachine();
    EventLog::instance().clear();
    // The locale of the machine running the tests would otherwise decide language().
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
  }
  void TearDown() override { SetUp(); }
  // Other kinds of entry are dropped by the first half of the condition, so "text" is looked up in
  // trace entries alone.
  static int traces(const std::string& part) {
    int n = 0;
    for (auto& e : EventLog::instance().entries())
      if (e.kind == "trace" && e.fields["text"].get<std::string>().find(part) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(SystemFactsTest, LanguageNormalisationTable) {
  // What follows "." or "@" is dropped, a script gets one capital and a region is upper-cased, so
  // "zh_hant_tw" gives "zh-Hant-TW". Text that does not parse falls back as a whole: "en_USA_x"
  // and "zh_" both give "en-US", so "zh_" does not keep its language.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"zh_CN.UTF-8", "zh-CN"},  {"zh_TW.Big5", "zh-TW"},     {"zh_HK", "zh-HK"},
      {"en_US", "en-US"},        {"en_GB.utf8", "en-GB"},     {"de_DE@euro", "de-DE"},
      {"fr", "fr"},              {"zh-CN", "zh-CN"},          {"ZH_cn", "zh-CN"},
      {"sr_RS.UTF-8@latin", "sr-RS"}, {"zh_hant_tw", "zh-Hant-TW"}, {"es_419", "es-419"},
      {"ast_ES", "ast-ES"},      {"C", "en-US"},              {"POSIX", "en-US"},
      {"C.UTF-8", "en-US"},      {"", "en-US"},               {"_", "en-US"},
      {"x", "en-US"},            {"english", "en-US"},        {"en_USA_x", "en-US"},
      {"12_34", "en-US"},        {"zh_", "en-US"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemFacts::normaliseLanguage(c.in), c.out) << "locale \"" << c.in << "\"";
}

TEST_F(SystemFactsTest, LocaleFollowsPosixPrecedenceAndSettingWins) {
  EXPECT_EQ(SystemFacts::language(), "en-US");  // nothing set
  setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(SystemFacts::language(), "zh-TW");
  setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
  EXPECT_EQ(SystemFacts::language(), "zh-CN");
  // "C" counts as a set value, so it hides LC_MESSAGES and gives "en-US" instead of falling
  // through to "zh-CN".
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(SystemFacts::language(), "en-US");
  setenv("LC_ALL", "", 1);  // empty means unset
  EXPECT_EQ(SystemFacts::language(), "zh-CN");

  // LC_MESSAGES still says Chinese here. The setting passes through the same normalisation as a
  // locale, so "de_AT.UTF-8" loses its encoding.
  ASSERT_TRUE(Settings::instance().set("language", "de_AT.UTF-8"));
  EXPECT_EQ(SystemFacts::language(), "de-AT");
}

TEST_F(SystemFactsTest, HeadlessDefaultsPoseAsTouchDevice) {
  EXPECT_EQ(SystemFacts::dpi(), 72);
  EXPECT_TRUE(SystemFacts::touchSupported());
  EXPECT_FALSE(SystemFacts::appId().empty());
  EXPECT_FALSE(SystemFacts::appVersion().empty());
  EXPECT_EQ(SystemFacts::aspectRatio(), "landscape");
  // The machine is not a phone: the game's iOS and Android tests must fail on it.
  EXPECT_EQ(SystemFacts::manufacturer().find("iOS"), std::string::npos);
  EXPECT_EQ(SystemFacts::manufacturer().find("Android"), std::string::npos);
  EXPECT_FALSE(SystemFacts::os().empty());
}

TEST_F(SystemFactsTest, DesktopFactsYieldToSettings) {
  SystemFacts::setMachineDpi(96);
  SystemFacts::setMachineTouch(false);
  EXPECT_EQ(SystemFacts::dpi(), 96);
  EXPECT_FALSE(SystemFacts::touchSupported());

  auto& s = Settings::instance();
  ASSERT_TRUE(s.set("dpi", 264));
  ASSERT_TRUE(s.setFromText("touch", "true"));
  ASSERT_TRUE(s.set("manufacturer", "Mobile Android"));
  ASSERT_TRUE(s.set("os", "Android 13"));
  ASSERT_TRUE(s.set("appVersion", "2.3.4"));
  EXPECT_EQ(SystemFacts::dpi(), 264);
  EXPECT_TRUE(SystemFacts::touchSupported());
  EXPECT_EQ(SystemFacts::manufacturer(), "Mobile Android");
  EXPECT_EQ(SystemFacts::os(), "Android 13");
  EXPECT_EQ(SystemFacts::appVersion(), "2.3.4");

  // Words are understood as well as booleans, and the new value replaces the "true" set above.
  ASSERT_TRUE(s.set("touch", "off"));
  EXPECT_FALSE(SystemFacts::touchSupported());
}

TEST_F(SystemFactsTest, DevicePosesAndTheirOverrides) {
  // The flags say which marks to expect: "iOS" or "Android" in manufacturer(), and "x86_64" in
  // os(). The desktop row expects "x86_64" too.
  struct Case {
    const char* device;
    bool ios, android, simulator;
    double dpi;
    bool touch;
  } cases[] = {
      {"ios-phone", true, false, false, 326, true},
      {"ios-tablet", true, false, false, 264, true},
      {"ios-simulator", true, false, true, 326, true},
      {"android-phone", false, true, false, 420, true},
      {"android-tablet", false, true, false, 320, true},
      {"desktop-windows", false, false, true, 96, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    // Without this, a fact set for one row would carry over to the next.
    Settings::instance().reset();
    ASSERT_TRUE(Settings::instance().set("device", c.device));
    std::string m = SystemFacts::manufacturer(), o = SystemFacts::os();
    EXPECT_EQ(m.find("iOS") != std::string::npos, c.ios);
    EXPECT_EQ(m.find("Android") != std::string::npos, c.android);
    EXPECT_EQ(o.find("x86_64") != std::string::npos, c.simulator);
    EXPECT_EQ(SystemFacts::dpi(), c.dpi);
    EXPECT_EQ(SystemFacts::touchSupported(), c.touch);
  }
  // An explicit fact beats the pose.
  ASSERT_TRUE(Settings::instance().set("dpi", 500));
  ASSERT_TRUE(Settings::instance().set("touch", "yes"));
  EXPECT_EQ(SystemFacts::dpi(), 500);
  EXPECT_TRUE(SystemFacts::touchSupported());
}

TEST_F(SystemFactsTest, BadPoseOrTouchTextTracesOnceAndFallsBack) {
  auto& s = Settings::instance();
  // Both calls succeed: an unknown pose or touch word is stored and turned down only when a fact
  // is read.
  ASSERT_TRUE(s.set("device", "toaster"));
  ASSERT_TRUE(s.set("touch", "maybe"));
  // The bad texts are met again on each pass, yet each may leave one trace, so polling these facts
  // does not flood the log.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SystemFacts::dpi(), 72);
    EXPECT_TRUE(SystemFacts::touchSupported());
  }
  EXPECT_EQ(traces("toaster"), 1);
  EXPECT_EQ(traces("maybe"), 1);
}

}  // namespace
