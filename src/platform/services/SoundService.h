#pragma once
// Plays library sounds by id and hands back channels. A master volume covers everything; a
// group volume covers the sounds that clips play from their timelines (which also follow
// the clip's effective soundVolume). Channel ends are collected from the backend and
// delivered as SOUND_COMPLETE before each frame, never from the audio thread. Every play,
// stop and end, and every change of a play's effective volume, is logged (EventLog kind
// "sound": action "play", "stop", "end" or "volume", id, loops, offset, channel, group and
// volume, the effective volume that the device is told), and so is each change of the root's
// sound volume (action "root-volume", volume).
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/SoundBackend.h"
#include "platform/services/SoundChannel.h"
#include "platform/services/SoundLibrary.h"

namespace platform {

class DisplayObject;

class SoundService {
 public:
  static SoundService& instance();
  // Loops as many times as anyone will listen.
  static constexpr int FOREVER = 1 << 30;

  // Plays `id` from `startMs`, `loops` times over (below 1 plays once), each loop from
  // `startMs` again. An unknown id or a failed start gives a null channel (one trace per id).
  SoundChannelPtr play(const std::string& id, double startMs = 0, int loops = 1, double volume = 1, double pan = 0);
  // A sound that a clip plays from its timeline: once, at the group volume times the clip's
  // effective soundVolume (followed while it plays).
  SoundChannelPtr playFromClip(const std::string& id, const DisplayObject& from);

  bool has(const std::string& id);
  // The nominal length of one play; 0 for an unknown id.
  double lengthMs(const std::string& id);
  // Loaded from SoundLibrary::defaultDirectory() on first use.
  SoundLibrary& library();

  void setMasterVolume(double v);
  double masterVolume() const { return master_; }
  void setClipVolume(double v);
  double clipVolume() const { return clipGroup_; }
  // What the backend is told for a channel: its own volume, the master's and its group's.
  double effectiveVolume(const SoundChannel& c) const;
  // Sets the sound volume of the root's display tree (the root mutes its clips' own sounds
  // with it) and applies it to their playing sounds at once.
  void setRootVolume(DisplayObject& root, double v);

  // A stream of pushed sound (a film's) on the current backend.
  std::unique_ptr<PcmSink> openPcm() { return backend_->openPcm(); }

  void stopAll();
  size_t playingCount() const { return live_.size(); }

  // The desktop audio device (opened on the first play; the recorder stands in, with a
  // trace, when it cannot be opened). Headless runs keep the recorder.
  void useDesktopAudio();
  void useRecorder();
  // Releases the audio device (before the window quits SDL).
  void shutdown() { useRecorder(); }
  SoundBackend& backend() { return *backend_; }

  // Delivers the ends found since the last call and follows the clips' volumes; runs before
  // every frame.
  void deliver();
  // Back to a fresh start: nothing playing, volumes 1, recorder, library reloaded (tests).
  void reset();

  // Used by SoundChannel.
  void stopChannel(SoundChannel& c);
  void updateChannel(SoundChannel& c);
  double positionOf(const SoundChannel& c) const;

 private:
  SoundService();
  SoundChannelPtr start(SoundChannelPtr c, double volume, double pan);
  void ensureLibrary();
  void log(const char* action, const SoundChannel& c);
  // Tells the backend a live play's volume and pan, and logs a change of its volume.
  void tell(SoundChannel& c);
  // The clip sounds take their sources' current sound volumes.
  void followSources();
  void traceOnce(const std::string& key, const std::string& text);

  SoundLibrary library_;
  bool libraryLoaded_ = false;
  std::unique_ptr<SoundBackend> backend_;
  std::map<int, SoundChannelPtr> live_;
  int nextPlay_ = 1;
  double master_ = 1, clipGroup_ = 1;
  std::set<std::string> traced_;
};

// Installs the service as the player of timeline sounds.
void installTimelineSounds();

}  // namespace platform
