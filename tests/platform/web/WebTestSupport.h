#pragma once
// Shared bits of the web tests: a recorder of the events a dispatcher sends, and a fixture
// with a loopback server and clean settings and log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "support/FrameWait.h"
#include "support/LoopbackServer.h"

struct Recorded {
  std::vector<std::string> types;
  std::string text;  // of the last error
  int errorID = 0;
  std::vector<std::string> codes;  // of status events

  // Listens for the given types on d until the recorder dies (it must outlive d's events).
  void watch(platform::EventDispatcher& d, std::vector<std::string> which) {
    for (auto& t : which)
      d.addEventListener(t, platform::EventListener::fn(nullptr, [this](platform::Event& e) {
        types.push_back(e.type());
        if (auto* err = dynamic_cast<platform::ErrorEvent*>(&e)) {
          text = err->text;
          errorID = err->errorID;
        }
        if (auto* st = dynamic_cast<platform::StatusEvent*>(&e)) codes.push_back(st->code);
      }));
  }
  bool any() const { return !types.empty(); }
  std::string last() const { return types.empty() ? "" : types.back(); }
};

class WebFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Settings::instance().reset();
    platform::EventLog::instance().clear();
  }
  void TearDown() override { platform::Settings::instance().reset(); }

  int countLog(const std::string& kind) const {
    int n = 0;
    for (auto& e : platform::EventLog::instance().entries()) n += e.kind == kind;
    return n;
  }
  bool traced(const std::string& part) const {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "trace" && e.fields.value("text", "").find(part) != std::string::npos) return true;
    return false;
  }

  testsupport::LoopbackServer server;
};
