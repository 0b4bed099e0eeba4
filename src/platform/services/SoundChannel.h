#pragma once
// One play of a library sound. It sends SOUND_COMPLETE (Event::SOUND_COMPLETE) when its last
// loop ends, from the frame loop on the main thread; a stopped channel never completes. A null
// channel (unknown id, no free voice) plays nothing and never completes.
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace platform {

class SoundService;

class SoundChannel : public EventDispatcher {
 public:
  enum class Group { Code, Clip };
  SoundChannel(std::string soundId, double startOffset, int loops, Group group);

  const std::string& soundId() const { return soundId_; }
  double startOffset() const { return startOffset_; }
  int loops() const { return loops_; }
  Group group() const { return group_; }
  bool isNull() const { return play_ == 0; }
  // The backend's number of this play; 0 for a null channel.
  int playId() const { return play_; }
  bool playing() const { return playing_; }

  void stop();
  // 0..1 before the master (and, for clips, the group) volume.
  double volume() const { return volume_; }
  void setVolume(double v);
  // -1 (left) .. 1 (right).
  double pan() const { return pan_; }
  void setPan(double p);
  // Milliseconds into the sound (the start offset included); where it stopped once it ended.
  double position() const;

 private:
  friend class SoundService;
  std::string soundId_;
  double startOffset_;
  int loops_;
  Group group_;
  int play_ = 0;
  bool playing_ = false;
  double volume_ = 1, pan_ = 0;
  double endPosition_ = 0;
  double told_ = 0;                  // the effective volume the backend was last told
  double sourceVolume_ = 1;          // a clip's effective sound volume when last looked at
  std::weak_ptr<Object> source_;     // the clip that played it, for its volume
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace platform
