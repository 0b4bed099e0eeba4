#pragma once
// The headless runner: runs the game on the virtual clock, one frame at a time at the stage
// frame rate, and reads one command a line (the language is in docs/runner.md).
// Exit codes: 0 every expect held, 1 an expect failed, 2 a script error.
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Stage.h"

namespace platform {

class Renderer;

class ScriptRunner {
 public:
  // Makes the root for `start [CLASS]`; an empty name means the game's root class.
  using RootFactory = std::function<DisplayObjectPtr(const std::string& className)>;
  ScriptRunner(Stage& stage, RootFactory factory, std::string outDir = ".");
  ~ScriptRunner();

  int runFile(const std::string& path);
  int runText(const std::string& text, const std::string& name = "<script>");
  // The message of the last failure (empty when all held).
  const std::string& failure() const { return failure_; }

  // Stepping, for tests that drive the same harness directly.
  void runFrames(int n);
  void waitMs(double ms);
  void start(const std::string& className);
  DisplayObject* root() const { return root_.get(); }
  double frameMs() const;

 private:
  struct Failure {
    int code;
    std::string text;
  };
  void runLine(const std::string& line);
  void failOnListenerFault();
  Point parsePoint(const std::vector<std::string>& t, size_t& i);
  std::string outPath(const std::string& file) const;
  void openLog(const std::string& path);
  // Runs n frames drawing each as the window does; the most pixels one of them changed, and
  // where.
  long long mostDrawn(int n, std::string& where);

  Stage& stage_;
  RootFactory factory_;
  std::string outDir_;
  DisplayObjectPtr root_;
  bool started_ = false;
  std::string failure_;
  std::unique_ptr<std::ofstream> logFile_;
  int logSink_ = 0;
  std::unique_ptr<Renderer> frame_;
};

}  // namespace platform
