#pragma once
// Decodes one film on a worker thread of its own: opens the input, reads the film's facts,
// and keeps a few pictures (converted to the player's pixels, fitted into 1280 by 720) and
// about a second of sound (16-bit stereo at 44100 Hz) ready ahead. The main thread takes
// what is due at its own clock; nothing it calls waits on the network or the decoder, except
// waitFor(), which headless runs use to stay deterministic.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/FilmInput.h"

namespace platform {

struct FilmPicture {
  double pts = 0;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // opaque ARGB32, rows tightly packed
};

struct FilmSound {
  double pts = 0;
  std::vector<int16_t> samples;  // interleaved stereo
};

class FilmDecoder {
 public:
  static constexpr int SOUND_RATE = 44100;
  static constexpr int SOUND_CHANNELS = 2;
  static constexpr size_t MAX_PICTURES = 6;
  static constexpr double MAX_SOUND_SECONDS = 1.5;

  struct Options {
    std::string url;
    bool localFile = false;
    FilmInput::Limits limits;
    int boxWidth = 1280, boxHeight = 720;
  };
  enum class State { Opening, Playing, Failed };

  explicit FilmDecoder(Options options);
  ~FilmDecoder();
  FilmDecoder(const FilmDecoder&) = delete;
  FilmDecoder& operator=(const FilmDecoder&) = delete;

  State state() const;
  std::string error() const;
  // Known once the state is Playing.
  double duration() const { return duration_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool hasSound() const { return hasSound_; }

  // Starts a new position: what is queued is dropped, and decoding goes on from `seconds`
  // (pictures and sound before it are skipped).
  void seek(double seconds);
  // True once nothing is left to decode and the queues are empty.
  bool finished() const;
  // Whether the input broke off before its end.
  bool brokeOff() const;
  // The picture due at `clock`: the latest whose time is not after it (older ones dropped).
  bool takePicture(double clock, FilmPicture& out);
  // Whether a picture at or after the last seek is queued.
  bool hasPicture() const;
  // Moves queued sound up to `until` seconds into `out`; returns the frames moved.
  size_t takeSound(double until, std::vector<int16_t>& out);
  // Blocks until a picture is queued, the film ends or fails, or `ms` of wall time pass.
  void waitFor(double ms) const;

 private:
  void run();
  bool openFilm();
  void decodeLoop();
  void setFailed(const std::string& why);

  Options options_;
  std::unique_ptr<FilmInput> input_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  State state_ = State::Opening;
  std::string error_;
  std::deque<FilmPicture> pictures_;
  std::deque<FilmSound> sound_;
  double soundQueued_ = 0;
  bool seekWanted_ = false, endOfInput_ = false, brokeOff_ = false;
  double seekTo_ = 0;
  uint64_t generation_ = 0;
  std::atomic<double> duration_{0};
  std::atomic<int> width_{0}, height_{0};
  std::atomic<bool> hasSound_{false};
  struct Av;
  std::unique_ptr<Av> av_;
  std::thread worker_;
};

}  // namespace platform
