#pragma once
// Where a film's bytes come from, read on the decoder's thread: a file the app itself handed
// over, or an http(s) address read in ranges under the web layer's rules (TLS always, plain
// http only to this machine, redirects checked one by one, time-outs and a size cap). At most
// a small window of the film is held in memory, whatever the server sends.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class FilmInput {
 public:
  virtual ~FilmInput() = default;
  // Bytes read into buf; 0 at the end; -1 on an error (error() says which).
  virtual int read(uint8_t* buf, int size) = 0;
  // Moves to an absolute offset; false when it cannot.
  virtual bool seekTo(int64_t offset) = 0;
  // The whole size, or -1 when unknown.
  virtual int64_t size() const = 0;
  const std::string& error() const { return error_; }

  struct Limits {
    long connectTimeoutMs = 10000;
    long timeoutMs = 30000;
    int64_t maxBytes = 0;  // 0: no cap
    // The most bytes held ahead of the reader, however the server answers.
    int64_t windowBytes = 4 << 20;
    int maxRedirects = 5;
  };
  // Opens `url`: an http(s) address allowed by the web layer's policy, or a local path when
  // `localFile` is set. Null with `why` filled when refused or unreachable. `stop` aborts
  // any wait as soon as it is set.
  static std::unique_ptr<FilmInput> open(const std::string& url, bool localFile, const Limits& limits,
                                         const std::atomic<bool>& stop, std::string& why);

 protected:
  std::string error_;
};

}  // namespace platform
