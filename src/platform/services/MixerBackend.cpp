/*
 * Plays library clips as SDL_mixer channels and feeds pushed samples through the music hook. An
 * index into voices_ is also the mixer channel number and the index into voicePlay. The mixer's
 * end callback only queues play ids; takeFinished() turns them into ends, frees their voices and
 * then lets updateDevice() pause or wake the device. A voice outside the mixer has no callback, so
 * its end comes from the clock. open() must succeed before any other mixer call, and a failed
 * attempt is not repeated.
 */
#include "platform/services/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <mutex>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Shared with the mixer's thread: which play each voice carries, and the plays that ended.
std::atomic<int> voicePlay[MixerBackend::VOICES];
std::mutex endedMutex;
std::vector<int> ended;

// Can run on the mixer's thread, so it touches only the atomics and the locked list; voices_ and
// voiceOf_ belong to the caller's side.
void onVoiceDone(int voice) {
  if (voice < 0 || voice >= MixerBackend::VOICES) return;
  int play = voicePlay[voice].load();
  if (play == 0) return;  // halted by us: not an end
  std::lock_guard<std::mutex> lock(endedMutex);
  ended.push_back(play);
}

// Pushed sound reaches the device through the mixer's music hook (the game's music plays as
// an ordinary voice, so the hook is free): one stream at a time, the newest owns it.
struct PushedSound {
  std::mutex mu;
  std::deque<int16_t> samples;
  bool paused = false;
  int owner = 0;
};
PushedSound pushed;

// Must fill all of len: 4096 bytes are 2048 samples, or 1024 stereo frames. When the queue runs
// short or the stream is paused, the rest becomes zeros, which is silence; a pause keeps the
// queued samples.
void mixPushed(void*, Uint8* stream, int len) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  size_t n = size_t(len) / sizeof(int16_t);
  std::lock_guard<std::mutex> lock(pushed.mu);
  size_t i = 0;
  if (!pushed.paused)
    for (; i < n && !pushed.samples.empty(); ++i) {
      out[i] = pushed.samples.front();
      pushed.samples.pop_front();
    }
  for (; i < n; ++i) out[i] = 0;
}

// A handle to the one shared stream. Once a newer sink has taken ownership, calls on the older one
// do nothing, so it can be destroyed later without disturbing its successor.
class HookSink : public PcmSink {
 public:
  explicit HookSink(int id) : id_(id) {}
  ~HookSink() override {
    std::lock_guard<std::mutex> lock(pushed.mu);
    if (pushed.owner != id_) return;
    pushed.owner = 0;
    pushed.samples.clear();
  }
  void push(const int16_t* samples, size_t frames) override {
    std::lock_guard<std::mutex> lock(pushed.mu);
    // More than two seconds waiting means the device is not draining: drop rather than grow.
    if (pushed.owner != id_ || pushed.samples.size() > size_t(RATE * CHANNELS * 2)) return;
    // The limit is tested before adding, so a single push may carry the queue past it.
    pushed.samples.insert(pushed.samples.end(), samples, samples + frames * CHANNELS);
  }
  void setPaused(bool paused) override {
    std::lock_guard<std::mutex> lock(pushed.mu);
    if (pushed.owner == id_) pushed.paused = paused;
  }
  void clear() override {
    std::lock_guard<std::mutex> lock(pushed.mu);
    if (pushed.owner == id_) pushed.samples.clear();
  }

 private:
  int id_;
};

// Whether a pushed stream is playing (it may be between two pushes).
bool pushedSounding() {
  std::lock_guard<std::mutex> lock(pushed.mu);
  return pushed.owner != 0 && !pushed.paused;
}

// SDL_mixer before 2.8 does not hand out the device it opened; it is the one playback device
// this program opens, playing just after the mixer opened it. 0 when that is not clear.
SDL_AudioDeviceID mixerDevice() {
  SDL_AudioDeviceID found = 0;
  // SDL keeps id 1 for its older SDL_OpenAudio call; devices opened the newer way start at 2.
  for (SDL_AudioDeviceID id = 2; id < 64; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
      if (found) return 0;
      found = id;
    }
  return found;
}
// Set by open() only when built against SDL_mixer before 2.8. There 0 means unknown, and
// updateDevice() then leaves the device running.
SDL_AudioDeviceID device = 0;

void pauseDevice(bool pause) {
#if SDL_MIXER_VERSION_ATLEAST(2, 8, 0)
  Mix_PauseAudio(pause ? 1 : 0);
#else
  if (device) SDL_PauseAudioDevice(device, pause ? 1 : 0);
#endif
}

// A voice that joins in the middle of its sound fades in over this long, not to click.
constexpr int kFadeInMs = 12;

}  // namespace

std::unique_ptr<PcmSink> MixerBackend::openPcm() {
  if (!open()) return silentPcmSink();
  // Pushed samples go to the device unconverted, so rate and channel count must match exactly.
  if (rate_ != PcmSink::RATE || channels_ != PcmSink::CHANNELS) {
    trace("[Sound] the audio device's format does not fit a film's sound; it stays silent");
    return silentPcmSink();
  }
  static int nextId = 0;
  // Ids start at 1 because owner 0 means no stream.
  const int id = ++nextId;
  {
    std::lock_guard<std::mutex> lock(pushed.mu);
    // Taking over also drops the previous stream's pause and its waiting samples. A paused device
    // is woken by the next updateDevice().
    pushed.owner = id;
    pushed.paused = false;
    pushed.samples.clear();
  }
  Mix_HookMusic(mixPushed, nullptr);
  return std::make_unique<HookSink>(id);
}

MixerBackend::MixerBackend(SoundLibrary& library) : library_(library) {}

MixerBackend::~MixerBackend() {
  if (state_ != State::Open) return;
  // Order matters: the play ids go first so that the halt reports no ends, the channels stop
  // before their chunks are freed, and the chunks go before the clip samples they point into.
  for (auto& v : voicePlay) v = 0;
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  for (int i = 0; i < VOICES; ++i) release(i);
  for (auto& [id, c] : clips_)
    if (c->chunk) Mix_FreeChunk(c->chunk);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard<std::mutex> lock(endedMutex);
  ended.clear();
}

bool MixerBackend::open() {
  if (state_ == State::Open) return true;
  if (state_ == State::Failed) return false;
  // Assumed failed until the end, so each early return below leaves a state that later calls
  // answer at once.
  state_ = State::Failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    trace(std::string("[Sound] no audio: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    trace(std::string("[Sound] cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // The device may differ from what was asked for; clip() and mix() calculate with these actual
  // values.
  Mix_QuerySpec(&rate_, &format, &channels_);
  if (format != AUDIO_S16SYS || rate_ <= 0 || channels_ <= 0) {
    trace("[Sound] the audio device wants a sample format we do not make");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(VOICES);
  for (auto& v : voicePlay) v = 0;
  Mix_ChannelFinished(onVoiceDone);
  state_ = State::Open;
  running_ = true;
#if !SDL_MIXER_VERSION_ATLEAST(2, 8, 0)
  device = mixerDevice();
  if (!device) trace("[Sound] the mixer's audio device is not known; it keeps running while silent");
#endif
  return true;
}

// Builds a clip once and caches it. A failure is cached too, as an entry without a chunk, so a bad
// id is not fetched again on each play.
MixerBackend::Clip* MixerBackend::clip(const std::string& id) {
  auto& slot = clips_[id];
  if (slot) return slot->chunk ? slot.get() : nullptr;
  slot = std::make_unique<Clip>();
  auto mono = library_.samples(id, rate_);
  if (!mono || mono->empty()) return nullptr;
  slot->pcm.resize(mono->size() * channels_);
  for (size_t i = 0; i < mono->size(); ++i) {
    // A sample of 0.5 becomes 16384 and is repeated for each channel.
    auto s = static_cast<int16_t>(std::lround((*mono)[i] * 32767.0f));
    for (int c = 0; c < channels_; ++c) slot->pcm[i * channels_ + c] = s;
  }
  // The chunk points into pcm without copying, so pcm must not be resized or freed while the chunk
  // is in use.
  slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot->pcm.data()),
                                  static_cast<Uint32>(slot->pcm.size() * sizeof(int16_t)));
  return slot->chunk ? slot.get() : nullptr;
}

SoundBackend::Start MixerBackend::start(int play, const std::string& id, double lengthMs, double offsetMs, int loops,
                                        double volume, double pan) {
  if (!open()) return Start::Unavailable;
  Clip* c = clip(id);
  if (!c) return Start::Failed;
  int voice = -1;
  for (int i = 0; i < VOICES && voice < 0; ++i)
    if (voices_[i].play == 0) voice = i;
  if (voice < 0) return Start::Failed;  // every voice is busy: this one stays silent

  size_t frames = c->pcm.size() / channels_;
  // An offset of 500 ms at 44100 Hz skips 22050 frames.
  size_t skip = std::min(frames, static_cast<size_t>(std::llround(offsetMs * rate_ / 1000.0)));
  Voice& v = voices_[voice];
  // Each loop replays from the offset, not from the clip's beginning: length 2000, offset 500 and
  // 3 loops give a span of 1500 ms and an end 4500 ms after the start.
  v = Voice{play, c, nullptr, Clock::instance().now(), offsetMs, std::max(0.0, lengthMs - offsetMs), std::max(1, loops),
            std::clamp(volume, 0.0, 1.0), false};
  voiceOf_[play] = voice;
  // Nothing is left to play, but the play stays registered so that takeFinished() can find it and
  // report its end.
  if (skip >= frames) {
    finishedNow_.push_back(play);
    return Start::Ok;
  }
  applyVolume(voice, volume, pan);
  // A silent sound waits outside the mixer until it is heard.
  if (v.volume > 0 && !mix(voice, offsetMs, v.loops, false)) {
    release(voice);
    return Start::Failed;
  }
  return Start::Ok;
}

// Clears the way for a new chunk, wakes the device and starts the channel. The voice counts as
// mixing only once the mixer has accepted it.
bool MixerBackend::mix(int voice, double skipMs, int loops, bool fadeIn) {
  Voice& v = voices_[voice];
  size_t frames = v.clip->pcm.size() / channels_;
  size_t skip = std::min(frames, static_cast<size_t>(std::llround(skipMs * rate_ / 1000.0)));
  if (skip >= frames) return true;  // nothing left to hear: it ends by the clock
  if (v.ownChunk) Mix_FreeChunk(v.ownChunk);
  v.ownChunk = nullptr;
  Mix_Chunk* chunk = v.clip->chunk;
  if (skip > 0) {
    // This chunk shares the clip's samples and needs no copy. Skipping whole frames keeps the
    // interleaved channels in step.
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(v.clip->pcm.data() + skip * channels_),
                              static_cast<Uint32>((frames - skip) * channels_ * sizeof(int16_t)));
    if (!chunk) return false;
    v.ownChunk = chunk;
  }
  wake();
  // Set before playing starts, so that even a very short sound's callback finds its play id.
  voicePlay[voice] = v.play;
  // SDL_mixer counts repeats after the first play, so 3 loops are passed as 2.
  int rc = fadeIn ? Mix_FadeInChannel(voice, chunk, loops - 1, kFadeInMs) : Mix_PlayChannel(voice, chunk, loops - 1);
  if (rc < 0) {
    voicePlay[voice] = 0;
    return false;
  }
  v.mixing = true;
  return true;
}

// Takes a voice out of the mixer but keeps its record, so its position and end go on by the clock.
// The channel is halted before its chunk is freed.
void MixerBackend::holdBack(int voice) {
  Voice& v = voices_[voice];
  voicePlay[voice] = 0;  // the halt's done-callback must not count as an end
  Mix_HaltChannel(voice);
  if (v.ownChunk) Mix_FreeChunk(v.ownChunk);
  v.ownChunk = nullptr;
  v.mixing = false;
}

// The mixer repeats a chunk whole, so one that begins mid-loop is right only for the last loop.
// With offset 500, span 1500 and 3 loops, 3400 ms elapsed means two loops done: it joins at 900 ms
// for one play. At 1700 ms, two loops remain and both play in full from 500 ms.
void MixerBackend::rejoin(int voice) {
  Voice& v = voices_[voice];
  // A zero span would divide by zero below.
  if (v.span <= 0) return;
  double elapsed = std::max(0.0, Clock::instance().now() - v.started);
  double done = std::floor(elapsed / v.span);
  if (done >= v.loops) return;  // ends by the clock at the next look
  int left = v.loops - static_cast<int>(done);
  bool ok;
  if (left == 1) {
    v.started += done * v.span;
    v.loops = 1;
    ok = mix(voice, v.offset + (elapsed - done * v.span), 1, true);
  } else {
    // The loop restarts now, so the clock restarts with it and position() agrees with what is
    // heard.
    v.started = Clock::instance().now();
    v.loops = left;
    ok = mix(voice, v.offset, left, true);
  }
  if (!ok) trace("[Sound] a sound could not rejoin the mixer; it stays silent");
}

void MixerBackend::wake() {
  if (running_) return;
  pauseDevice(false);
  running_ = true;
}

void MixerBackend::updateDevice() {
  bool sounding = pushedSounding();
  // A voice at volume 0 does not keep the device running, even while it is in the mixer.
  for (const Voice& v : voices_) sounding = sounding || (v.mixing && v.volume > 0);
  if (sounding) return wake();
  if (!running_) return;
#if !SDL_MIXER_VERSION_ATLEAST(2, 8, 0)
  if (!device) return;
#endif
  // A paused device would never finish these voices, so they move to the clock before the pause.
  for (int i = 0; i < VOICES; ++i)
    if (voices_[i].mixing) holdBack(i);
  pauseDevice(true);
  running_ = false;
}

// Volume 0.25 becomes 32 of 128. Panning only lowers the far side: pan 0.5 gives left 128, right
// 255.
void MixerBackend::applyVolume(int voice, double volume, double pan) {
  Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - pan)));
  auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + pan)));
  Mix_SetPanning(voice, left, right);  // 255, 255 removes the effect; mono devices refuse it
}

// Frees the slot and forgets the play, but does not halt the channel; callers see to it first that
// it is no longer playing.
void MixerBackend::release(int voice) {
  Voice& v = voices_[voice];
  if (v.play) voiceOf_.erase(v.play);
  if (v.ownChunk) Mix_FreeChunk(v.ownChunk);
  v = Voice{};
}

// A stopped play is not reported as finished: an end already queued for it no longer finds a voice
// in takeFinished().
void MixerBackend::stop(int play) {
  auto it = voiceOf_.find(play);
  if (it == voiceOf_.end()) return;
  int voice = it->second;
  holdBack(voice);
  release(voice);
}

void MixerBackend::setVolume(int play, double volume, double pan) {
  auto it = voiceOf_.find(play);
  if (it == voiceOf_.end()) return;
  Voice& v = voices_[it->second];
  applyVolume(it->second, volume, pan);
  v.volume = std::clamp(volume, 0.0, 1.0);
  // The volume is applied before this, so the fade rises to the new level.
  if (!v.mixing && v.volume > 0) rejoin(it->second);
}

double MixerBackend::position(int play) const {
  auto it = voiceOf_.find(play);
  if (it == voiceOf_.end()) return 0;
  const Voice& v = voices_[it->second];
  if (v.span <= 0) return v.offset;
  // With offset 500 and span 1500, 1700 ms after the start is 200 ms into the second loop: 700.
  return v.offset + std::fmod(std::max(0.0, Clock::instance().now() - v.started), v.span);
}

// Gathers ends from the callback, from plays that began past their end and from the clock, and
// appends them to out.
void MixerBackend::takeFinished(std::vector<int>& out) {
  std::vector<int> done;
  {
    std::lock_guard<std::mutex> lock(endedMutex);
    done.swap(ended);
  }
  done.insert(done.begin(), finishedNow_.begin(), finishedNow_.end());
  finishedNow_.clear();
  // Held-back voices end by the clock.
  double now = Clock::instance().now();
  for (const Voice& v : voices_)
    if (v.play && !v.mixing && now >= v.started + v.span * v.loops) done.push_back(v.play);
  for (int play : done) {
    auto it = voiceOf_.find(play);
    // Already stopped, or listed twice: the first pass released it, so each play is reported once.
    if (it == voiceOf_.end()) continue;
    int voice = it->second;
    voicePlay[voice] = 0;
    release(voice);
    out.push_back(play);
  }
  // Comes after the releases, so voices that just ended no longer count as sounding.
  updateDevice();
}

}  // namespace platform
