#pragma once
// A timeline clip: frames, labels, frame scripts and timeline children built from a library
// symbol. Every playing clip advances one frame per runtime frame while something holds it,
// on the display tree or not.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DisplayObject.h"

namespace platform {

class Symbol;
struct ChildDef;

struct FrameLabel {
  std::string name;
  int frame = 1;
};

class MovieClip : public Sprite {
 public:
  MovieClip();
  ~MovieClip() override;

  // From code: builds the target frame's children and runs its script before returning.
  // Frames out of range are clamped; an unknown label traces and changes nothing.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play();
  void stop();
  void nextFrame();
  void prevFrame();

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  // The label of the current frame or of the nearest labelled frame before it ("" when none).
  std::string currentLabel() const;
  // The label on exactly the current frame ("" when none).
  std::string currentFrameLabel() const;
  std::vector<FrameLabel> labels() const;
  // The frame of a label, 0 when there is none.
  int frameOfLabel(const std::string& label) const;
  bool isPlaying() const { return playing_; }

  // Replaces the art's actions on `frame`; an empty function removes them.
  void addFrameScript(int frame, std::function<void()> fn);

  // Runs once the class registry has built the clip with its children (a C++ constructor
  // sees neither its shared pointer nor its children).
  virtual void constructed() {}

  // The registered name this clip was created under (or its type's name).
  std::string qualifiedName() const override;
  // The library symbol behind the timeline ("" for a clip made in code).
  const std::string& symbolName() const;

  // The frame's drawn art, merged with what code drew on `graphics`.
  const Graphics* ownGraphics() const override;

  // Adds "currentFrame" and "totalFrames" (read-only) and "frame" (setting goes to the
  // rounded frame and stops).
  bool getNumber(std::string_view key, double& out) const override;
  bool setNumber(std::string_view key, double value) override;

  // Clips alive now (for tests and the headless dump).
  static size_t livingClipCount();
  // Advances every playing clip one frame, then runs the scripts of the frames entered.
  // The frame loop calls these as its Clips and FrameScripts phases.
  static void advanceClips();
  static void runFrameScripts();
  // Installs the two phases in FrameLoop (done on first use of a clip; idempotent).
  static void installFramePhases();

 protected:
  void childRemoved(DisplayObject* child) override;

 private:
  friend class ClassRegistry;
  struct Slot {
    std::weak_ptr<DisplayObject> obj;
    bool removed = false;  // taken away by code: stays away while its span lasts
  };
  // A frame entered whose script is still to run.
  struct Entered {
    std::weak_ptr<Object> clip;
    int frame;
    uint64_t entry;
  };
  // Collects the scripts of the frames entered while a timeline is being built; the
  // outermost scope runs them once everything is attached.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    void finish();

   private:
    std::vector<Entered> local_;
    std::vector<Entered>* prev_;
    bool outer_;
  };
  static void runEntered(std::vector<Entered>& list);
  // Where frames entered queue their scripts: the frame loop's list while clips advance, a
  // build's own list while code builds a timeline, none while scripts run.
  static std::vector<Entered>*& collector();
  static std::vector<Entered>& framePending();

  void bindSymbol(std::shared_ptr<const Symbol> sym, const std::string& registeredName);
  // Moves to `frame`, rebuilding the timeline children, and queues the frame's script.
  void enterFrame(int frame);
  void gotoFrame(int frame, bool playAfter);
  void gotoLabel(const std::string& label, bool playAfter);
  void applyAnimated();
  void runScript(int frame, uint64_t entry);
  void runActions(int frame);
  DisplayObjectPtr makeChild(const ChildDef& def);
  int insertIndexFor(size_t slot) const;
  const Graphics* frameArt() const;

  std::shared_ptr<const Symbol> symbol_;
  std::string registeredName_;
  int frame_ = 1;
  bool playing_ = true;
  bool built_ = false;
  bool building_ = false;
  bool timelineRemoving_ = false;
  uint64_t serial_ = 0;
  uint64_t birth_ = 0;
  uint64_t entered_ = 0;
  int deferredFrame_ = 0;
  bool deferredPlay_ = false;
  std::vector<Slot> slots_;
  std::vector<std::pair<int, std::function<void()>>> scripts_;  // frame scripts set by code
  std::vector<int> silenced_;                                    // frames whose art actions code removed
  mutable std::shared_ptr<const Graphics> art_;
  mutable int artLanguage_ = 0;
  mutable Graphics merged_;
  mutable const Graphics* mergedArt_ = nullptr;
  mutable uint64_t mergedVersion_ = 0;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

// Hooks the timeline takes from other modules.
// The frame that "languageFrame" actions and language texts pick: 1 English, 2 Simplified
// Chinese, 3 Traditional Chinese.
void setLanguageFrame(int frame);
int languageFrame();
// Plays a timeline sound; the sound module installs it (and applies from.effectiveSoundVolume()).
using TimelineSoundPlayer = std::function<void(const std::string& id, const DisplayObject& from)>;
void setTimelineSoundPlayer(TimelineSoundPlayer player);

}  // namespace platform
