#pragma once
// The app frame's tests: the app's classes and services on the shared game test set-up, and
// the root's start-up phases.
#include <string>

#include "app/AppClasses.h"
#include "app/MainApplication.h"
#include "app/Subsystems.h"
#include "support/GameTest.h"

class AppTest : public GameTest {
 protected:
  std::string savePrefix() const override { return "appframe-test"; }
  std::string artProbe() const override { return "ui::RewardsCollection"; }
  std::string defaultRoot() const override { return app::ROOT_CLASS; }
  void registerClasses(platform::ClassRegistry& reg) override { app::registerAppClasses(reg); }

  // A second launch in the same process: services forgotten, files read again.
  void restart(int w = 1920, int h = 1080) {
    dropStage();
    fresh();
    makeStage(w, h);
  }

  app::MainApplication* startApp() {
    runner_->start("");
    return root();
  }
  app::MainApplication* root() const { return dynamic_cast<app::MainApplication*>(runner_->root()); }

  // Frames until the root reaches the phase (or a time limit of virtual time passes).
  bool runUntil(app::MainApplication::Phase p, double limitMs = 30000) {
    const double end = platform::Clock::instance().now() + limitMs;
    while (root()->phase() != p && platform::Clock::instance().now() < end) frames(1);
    return root()->phase() == p;
  }
  app::MainApplication* startToTitle() {
    auto* r = startApp();
    EXPECT_TRUE(runUntil(app::MainApplication::Phase::Title));
    return r;
  }
};
