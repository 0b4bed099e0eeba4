/*
 * Turns a film address or a local path into an open byte source read at a moving absolute
 * position. A path becomes a plain file descriptor; an address is checked, then fetched through
 * one curl handle into a buffer that read() copies from. When the position passes the end of that
 * buffer, read() calls fetch(), which follows redirects itself and swaps in the body of the reply.
 * During the transfer libcurl calls the static callbacks, which leave the body, the total size and
 * the redirect target in members that fetch() judges afterwards. Transfers block the calling
 * thread until they finish, time out or see the stop flag.
 */
#include "platform/media/FilmInput.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/web/TransferOptions.h"
#include "platform/web/UrlPolicy.h"

namespace platform {

namespace {

// Takes ownership of an open descriptor and closes it on destruction. The size is the one measured
// at opening.
class FileInput : public FilmInput {
 public:
  FileInput(int fd, int64_t size) : fd_(fd), size_(size) {}
  ~FileInput() override { ::close(fd_); }
  int read(uint8_t* buf, int n) override {
    ssize_t got = ::read(fd_, buf, size_t(n));
    if (got < 0) {
      error_ = std::strerror(errno);
      return -1;
    }
    return int(got);
  }
  bool seekTo(int64_t offset) override { return ::lseek(fd_, offset, SEEK_SET) == offset; }
  int64_t size() const override { return size_; }

 private:
  int fd_;
  int64_t size_;
};

// Reads the address in ranges of CHUNK bytes, one request each, so that a seek costs one
// request and nothing streams in the background. A server that ignores ranges answers with
// the whole body, which is then kept (within the size cap).
class HttpInput : public FilmInput {
 public:
  // 1048576 bytes, so the first request asks for the range 0-1048575.
  static constexpr int64_t CHUNK = 1 << 20;
  HttpInput(std::string url, const Limits& limits, const std::atomic<bool>& stop)
      : url_(std::move(url)), limits_(limits), stop_(stop), curl_(curl_easy_init()) {}
  ~HttpInput() override {
    if (curl_) curl_easy_cleanup(curl_);
  }

  // Fetches the first chunk: the address must answer with film bytes.
  bool start(std::string& why) {
    if (!curl_) {
      why = "no transfer handle";
      return false;
    }
    if (!fetch(0)) {
      why = error_;
      return false;
    }
    return true;
  }

  // Serves from the buffer and may return fewer than n bytes at its end: with 100 bytes left, a
  // request for 4096 gets 100. The next call then fetches. The broken_ test comes first so that a
  // broken transfer ends in an error and not in a clean end of film.
  int read(uint8_t* buf, int n) override {
    if (pos_ >= bufStart_ + int64_t(buf_.size())) {
      if (broken_) return -1;
      if (size_ >= 0 && pos_ >= size_) return 0;
      if (whole_) return 0;
      if (!fetch(pos_)) return -1;
      // A reply can succeed and still hold nothing at pos_, such as an empty body or a whole body
      // shorter than pos_. That counts as the end.
      if (pos_ >= bufStart_ + int64_t(buf_.size())) return 0;
    }
    const int64_t at = pos_ - bufStart_;
    const int take = int(std::min<int64_t>(n, int64_t(buf_.size()) - at));
    std::memcpy(buf, buf_.data() + at, size_t(take));
    pos_ += take;
    return take;
  }

  // Only moves pos_; no request is made here. An offset equal to the size is allowed and makes the
  // next read report the end.
  bool seekTo(int64_t offset) override {
    if (offset < 0 || (size_ >= 0 && offset > size_)) return false;
    // After a break only what arrived can be read again.
    if (broken_ && (offset < bufStart_ || offset > bufStart_ + int64_t(buf_.size()))) return false;
    if (whole_ && offset > int64_t(buf_.size())) return false;
    pos_ = offset;
    return true;
  }

  int64_t size() const override { return size_; }

 private:
  static size_t onBody(char* data, size_t size, size_t n, void* self) {
    auto* me = static_cast<HttpInput*>(self);
    const size_t len = size * n;
    // Returning a count other than len makes libcurl abort with a write error. The cap is measured
    // on this one reply, which matters for a server that sends the whole body.
    if (me->limits_.maxBytes > 0 && int64_t(me->incoming_.size() + len) > me->limits_.maxBytes) return 0;
    me->incoming_.insert(me->incoming_.end(), data, data + len);
    return len;
  }
  static size_t onHeader(char* data, size_t size, size_t n, void* self) {
    auto* me = static_cast<HttpInput*>(self);
    std::string line(data, size * n);
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("content-range:", 0) == 0) {
      auto slash = line.rfind('/');
      if (slash != std::string::npos) {
        char* end = nullptr;
        // A value ending in "0-1048575/5000000" gives 5000000. An unknown total, written as "*",
        // parses no digits and leaves -1.
        long long total = std::strtoll(line.c_str() + slash + 1, &end, 10);
        if (end != line.c_str() + slash + 1 && total >= 0) me->rangeTotal_ = total;
      }
    } else if (lower.rfind("location:", 0) == 0) {
      std::string v = line.substr(9);
      v.erase(0, v.find_first_not_of(" \t"));
      while (!v.empty() && (v.back() == '\r' || v.back() == '\n' || v.back() == ' ')) v.pop_back();
      me->location_ = v;
    }
    return size * n;
  }
  // A nonzero result makes libcurl abort the transfer, which is how the stop flag ends a network
  // wait.
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpInput*>(self)->stop_.load() ? 1 : 0;
  }

  // Loads the chunk starting at `from`, looping once per redirect. buf_ is replaced only on
  // success, so a failed fetch leaves the earlier bytes in place.
  bool fetch(int64_t from) {
    std::string url = url_;
    for (int hop = 0;; ++hop) {
      incoming_.clear();
      location_.clear();
      rangeTotal_ = -1;
      // Clears the options but keeps live connections for reuse, so the full set, transfer rules
      // included, must be applied again on each hop.
      curl_easy_reset(curl_);
      char err[CURL_ERROR_SIZE] = {0};
      const std::string range = std::to_string(from) + "-" + std::to_string(from + CHUNK - 1);
      curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
      curl_easy_setopt(curl_, CURLOPT_RANGE, range.c_str());
      curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &HttpInput::onBody);
      curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
      curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, &HttpInput::onHeader);
      curl_easy_setopt(curl_, CURLOPT_HEADERDATA, this);
      curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &HttpInput::onProgress);
      curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
      curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, err);
      applyTransferRules(curl_, limits_.connectTimeoutMs, limits_.timeoutMs);
      CURLcode rc = curl_easy_perform(curl_);
      // Tested before the curl result, because a stop shows up there as an ordinary aborted
      // transfer.
      if (stop_.load()) {
        error_ = "stopped";
        return false;
      }
      long status = 0;
      curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
      if (rc != CURLE_OK) {
        error_ = std::string("transfer failed: ") + (err[0] ? err : curl_easy_strerror(rc));
        // What arrived before a reply broke off still plays; reading past it fails.
        if (incoming_.empty() || (status != 200 && status != 206)) return false;
        broken_ = true;
      }
      if (status >= 300 && status < 400 && !location_.empty()) {
        // With a limit of 5, five redirects are followed and the sixth fails.
        if (hop >= limits_.maxRedirects) {
          error_ = "too many redirects";
          return false;
        }
        char* next = nullptr;
        CURLU* h = curl_url();
        std::string target = location_;
        // Setting a second address on a handle that already holds one resolves it against the
        // first, so a location of "/b.mp4" keeps the current scheme and host. If this fails, the
        // raw location goes to the check.
        if (h && curl_url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            curl_url_set(h, CURLUPART_URL, location_.c_str(), 0) == CURLUE_OK &&
            curl_url_get(h, CURLUPART_URL, &next, 0) == CURLUE_OK) {
          target = next;
          curl_free(next);
        }
        if (h) curl_url_cleanup(h);
        auto check = UrlPolicy::checkRedirect(url, target);
        if (!check.ok()) {
          error_ = "redirect refused: " + check.reason;
          return false;
        }
        url = check.url;
        continue;
      }
      if (status == 206) {
        // The total is known from the first ranged reply, so an oversized film is refused before
        // further chunks are requested.
        if (limits_.maxBytes > 0 && rangeTotal_ > limits_.maxBytes) {
          error_ = "the film is larger than the size cap";
          return false;
        }
        bufStart_ = from;
        if (rangeTotal_ >= 0) size_ = rangeTotal_;
      } else if (status == 200) {
        // The server sent everything: keep it as the whole film.
        whole_ = true;
        // The body starts at byte 0 even when a later range was asked for; read() then finds pos_
        // inside it.
        bufStart_ = 0;
        // A broken body is shorter than the film, so its length must not pass for the size.
        if (!broken_) size_ = int64_t(incoming_.size());
      } else if (status == 416 && size_ >= 0 && from >= size_) {
        incoming_.clear();
        bufStart_ = from;
      } else {
        error_ = "the server answered " + std::to_string(status);
        return false;
      }
      // Later chunks start from the address the redirects led to, sparing those hops.
      url_ = url;
      buf_ = std::move(incoming_);
      incoming_.clear();
      return true;
    }
  }

  std::string url_;
  Limits limits_;
  // Held by reference: the flag must outlive this object.
  const std::atomic<bool>& stop_;
  CURL* curl_;
  // buf_ is what read() serves; incoming_ collects the reply in progress.
  std::vector<uint8_t> buf_, incoming_;
  // bufStart_ and pos_ are absolute film offsets; -1 in the other two means unknown.
  int64_t bufStart_ = 0, pos_ = 0, size_ = -1, rangeTotal_ = -1;
  bool whole_ = false, broken_ = false;
  std::string location_;
};

}  // namespace

std::unique_ptr<FilmInput> FilmInput::open(const std::string& url, bool localFile, const Limits& limits,
                                           const std::atomic<bool>& stop, std::string& why) {
  if (localFile) {
    // O_NONBLOCK keeps the open from hanging on a pipe without a writer, and is cleared again once
    // the file proves regular. O_NOFOLLOW refuses a path whose last part is a symbolic link.
    int fd = ::open(url.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
      why = std::string("cannot open the film file: ") + std::strerror(errno);
      return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      why = "the film file is not a regular file";
      return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<FileInput>(fd, int64_t(st.st_size));
  }
  auto check = UrlPolicy::checkRequest(url);
  if (!check.ok()) {
    why = "address refused: " + check.reason;
    return nullptr;
  }
  // Uses the address as the policy check returned it, not the caller's spelling.
  auto in = std::make_unique<HttpInput>(check.url, limits, stop);
  if (!in->start(why)) return nullptr;
  return in;
}

}  // namespace platform
