#pragma once
// Shared set-up of the timeline tests: an empty library and registry, English, and helpers
// to load a fixture, run frames and read the traces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolLibrary.h"

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SymbolLibrary::instance().clear();
    platform::ClassRegistry::instance().clear();
    platform::setLanguageFrame(1);
    platform::setTimelineSoundPlayer(nullptr);
    platform::MovieClip::installFramePhases();
    platform::EventLog::instance().clear();
  }
  void TearDown() override { platform::setTimelineSoundPlayer(nullptr); }

  static void load(const std::string& json, const std::string& file = "test.json") {
    ASSERT_TRUE(platform::SymbolLibrary::instance().loadString(json, file)) << json;
  }
  static std::shared_ptr<platform::MovieClip> create(const std::string& name) {
    return platform::ClassRegistry::instance().create(name);
  }
  static void frames(int n = 1) {
    for (int i = 0; i < n; ++i) platform::FrameLoop::instance().runFrame();
  }
  static std::vector<std::string> traces() {
    std::vector<std::string> out;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "trace") out.push_back(e.fields.value("text", ""));
    return out;
  }
  // The one trace holding every piece, or "" (with the traces listed in the failure).
  static std::string traceWith(const std::vector<std::string>& pieces) {
    for (auto& t : traces()) {
      bool all = true;
      for (auto& p : pieces) all = all && t.find(p) != std::string::npos;
      if (all) return t;
    }
    return "";
  }
  static std::string allTraces() {
    std::string s;
    for (auto& t : traces()) s += "\n  " + t;
    return s;
  }
};

// Names of a container's children in order ("" for unnamed ones).
inline std::vector<std::string> childNames(const platform::DisplayObjectContainer& c) {
  std::vector<std::string> out;
  for (auto& ch : c.children()) out.push_back(ch->name);
  return out;
}
