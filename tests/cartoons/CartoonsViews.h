/*
 * Gives suites a loaded MoviesController. SetUp serves the views file, films and setting build the
 * arguments, and loadFeature hands them to load and runs frames until the controller is ready.
 */
#pragma once
// The cartoon feature loaded from a loopback views file over the repository's stand-in art.
#include <string>

#include "cartoons/CartoonsTest.h"
#include "cartoons/MoviesController.h"
#include "support/LoopbackServer.h"

class CartoonsViewsTest : public CartoonsTest {
 protected:
  testsupport::LoopbackServer server;
  void SetUp() override {
    CartoonsTest::SetUp();
    server.route("/views.json", testsupport::Reply(200, R"({"_root": "cartoons.res::MovieViews"})", "application/json"));
  }
  // n films; film k plays "film<k>.mp4" for `seconds` of test card.
  static platform::Value films(int n, int seconds = 5) {
    platform::Value out = platform::Value::array();
    for (int k = 1; k <= n; ++k) {
      auto entry = [&](const std::string& lang) {
        return platform::Value{{"movie", "http://127.0.0.1:9/" + lang + "/film" + std::to_string(k) + ".mp4#t=" + std::to_string(seconds)},
                               {"time", lang + " " + std::to_string(k) + ":00"}};
      };
      out.push_back({{"en", entry("en")}, {"zh", entry("zh")}});
    }
    return out;
  }
  platform::Value setting(const std::string& newVideo = "x", int limit = 12, const std::string& status = "on") {
    return {{"status", status}, {"asset", server.url("/views.json")}, {"newVideo", newVideo}, {"limit", limit}};
  }
  std::shared_ptr<cartoons::MoviesController> loadFeature(int count = 20, const std::string& newVideo = "x", int limit = 12) {
    auto mc = cartoons::MoviesController::getInstance();
    mc->load(server.url("/views.json"), host_, films(count), setting(newVideo, limit));
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; after a
    // timeout the test therefore goes on with an unready controller.
    EXPECT_TRUE(until([&] { return mc->ready(); }));
    return mc;
  }
  static std::string savedVideo() {
    // The fallback tells a value that was never saved from one saved as an empty string.
    return platform::SavedState::open(cartoons::MoviesController::SAVE_FILE)->getString("video", "<none>");
  }
};
