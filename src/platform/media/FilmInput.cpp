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
// request and nothing streams in the background. A server that ignores ranges answers every
// request with its whole body from the start: the bytes before the asked offset are passed
// over and the next window is kept, so memory stays small even for an endless body (each
// window costs a request from the start: such a server is slow, never a danger). A declared
// length past the size cap is refused at once.
class HttpInput : public FilmInput {
 public:
  static constexpr int64_t CHUNK = 1 << 20;
  HttpInput(std::string url, const Limits& limits, const std::atomic<bool>& stop)
      : url_(std::move(url)), limits_(limits), stop_(stop), curl_(curl_easy_init()) {
    limits_.windowBytes = std::max<int64_t>(limits_.windowBytes, 4096);
  }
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

  int read(uint8_t* buf, int n) override {
    auto held = [&] { return pos_ >= bufStart_ && pos_ < bufStart_ + int64_t(buf_.size()); };
    if (!held()) {
      if (broken_) return -1;
      if (size_ >= 0 && pos_ >= size_) return 0;
      if (!fetch(pos_)) return -1;
      if (!held()) return 0;
    }
    const int64_t at = pos_ - bufStart_;
    const int take = int(std::min<int64_t>(n, int64_t(buf_.size()) - at));
    std::memcpy(buf, buf_.data() + at, size_t(take));
    pos_ += take;
    return take;
  }

  bool seekTo(int64_t offset) override {
    if (offset < 0 || (size_ >= 0 && offset > size_)) return false;
    if (limits_.maxBytes > 0 && offset > limits_.maxBytes) return false;
    // After a break only what arrived can be read again.
    if (broken_ && (offset < bufStart_ || offset > bufStart_ + int64_t(buf_.size()))) return false;
    pos_ = offset;
    return true;
  }

  int64_t size() const override { return size_; }

 private:
  // Keeps the bytes of [from_, from_ + window) of the reply's body and stops the transfer once
  // they are in; a reply of the whole body passes over what lies before from_.
  static size_t onBody(char* data, size_t size, size_t n, void* self) {
    auto* me = static_cast<HttpInput*>(self);
    const size_t len = size * n;
    if (me->status_ == 0) curl_easy_getinfo(me->curl_, CURLINFO_RESPONSE_CODE, &me->status_);
    const int64_t bodyAt = me->bodySeen_;
    me->bodySeen_ += int64_t(len);
    if (me->status_ != 200 && me->status_ != 206) return me->bodySeen_ <= 65536 ? len : 0;  // nobody reads it
    if (me->limits_.maxBytes > 0 && me->bodySeen_ > me->limits_.maxBytes) return 0;
    // Where this piece starts in the film.
    const int64_t at = me->status_ == 200 ? bodyAt : me->askedFrom_ + bodyAt;
    const int64_t skip = std::max<int64_t>(0, me->askedFrom_ - at);
    if (skip >= int64_t(len)) return len;
    const int64_t room = me->limits_.windowBytes - int64_t(me->incoming_.size());
    const int64_t keep = std::min<int64_t>(int64_t(len) - skip, room);
    me->incoming_.insert(me->incoming_.end(), data + skip, data + skip + keep);
    if (int64_t(me->incoming_.size()) >= me->limits_.windowBytes) {
      me->full_ = true;
      return 0;  // enough: the rest waits for the reader
    }
    return len;
  }
  static size_t onHeader(char* data, size_t size, size_t n, void* self) {
    auto* me = static_cast<HttpInput*>(self);
    std::string line(data, size * n);
    if (line == "\r\n" || line == "\n") {
      // The head is in: a film declared larger than the cap is not read at all.
      long status = 0;
      curl_easy_getinfo(me->curl_, CURLINFO_RESPONSE_CODE, &status);
      const int64_t declared = status == 206 ? me->rangeTotal_ : status == 200 ? me->contentLength_ : -1;
      if (me->limits_.maxBytes > 0 && declared > me->limits_.maxBytes) {
        me->tooLarge_ = true;
        return 0;
      }
    }
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("content-range:", 0) == 0) {
      auto slash = line.rfind('/');
      if (slash != std::string::npos) {
        char* end = nullptr;
        long long total = std::strtoll(line.c_str() + slash + 1, &end, 10);
        if (end != line.c_str() + slash + 1 && total >= 0) me->rangeTotal_ = total;
      }
    } else if (lower.rfind("content-length:", 0) == 0) {
      char* end = nullptr;
      long long length = std::strtoll(line.c_str() + 15, &end, 10);
      if (end != line.c_str() + 15 && length >= 0) me->contentLength_ = length;
    } else if (lower.rfind("location:", 0) == 0) {
      std::string v = line.substr(9);
      v.erase(0, v.find_first_not_of(" \t"));
      while (!v.empty() && (v.back() == '\r' || v.back() == '\n' || v.back() == ' ')) v.pop_back();
      me->location_ = v;
    }
    return size * n;
  }
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpInput*>(self)->stop_.load() ? 1 : 0;
  }

  bool fetch(int64_t from) {
    std::string url = url_;
    for (int hop = 0;; ++hop) {
      incoming_.clear();
      location_.clear();
      rangeTotal_ = contentLength_ = -1;
      status_ = 0;
      bodySeen_ = 0;
      askedFrom_ = from;
      full_ = tooLarge_ = false;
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
      if (stop_.load()) {
        error_ = "stopped";
        return false;
      }
      long status = 0;
      curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
      if (tooLarge_) {
        error_ = "the film is larger than the size cap";
        return false;
      }
      if (rc == CURLE_WRITE_ERROR && full_) rc = CURLE_OK;  // stopped once the window was full
      if (rc != CURLE_OK) {
        error_ = std::string("transfer failed: ") + (err[0] ? err : curl_easy_strerror(rc));
        // What arrived before a reply broke off still plays; reading past it fails.
        if (incoming_.empty() || (status != 200 && status != 206)) return false;
        broken_ = true;
      }
      if (status >= 300 && status < 400 && !location_.empty()) {
        if (hop >= limits_.maxRedirects) {
          error_ = "too many redirects";
          return false;
        }
        char* next = nullptr;
        CURLU* h = curl_url();
        std::string target = location_;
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
        if (limits_.maxBytes > 0 && rangeTotal_ > limits_.maxBytes) {
          error_ = "the film is larger than the size cap";
          return false;
        }
        bufStart_ = from;
        if (rangeTotal_ >= 0) size_ = rangeTotal_;
      } else if (status == 200) {
        // The server ignores ranges: this is the window at `from` of its whole body.
        bufStart_ = from;
        if (!full_ && !broken_) size_ = bodySeen_;
        else if (contentLength_ >= 0) size_ = contentLength_;
      } else if (status == 416 && size_ >= 0 && from >= size_) {
        incoming_.clear();
        bufStart_ = from;
      } else {
        error_ = "the server answered " + std::to_string(status);
        return false;
      }
      url_ = url;
      buf_ = std::move(incoming_);
      incoming_.clear();
      return true;
    }
  }

  std::string url_;
  Limits limits_;
  const std::atomic<bool>& stop_;
  CURL* curl_;
  std::vector<uint8_t> buf_, incoming_;
  int64_t bufStart_ = 0, pos_ = 0, size_ = -1, rangeTotal_ = -1, contentLength_ = -1;
  int64_t askedFrom_ = 0, bodySeen_ = 0;
  long status_ = 0;
  bool broken_ = false, full_ = false, tooLarge_ = false;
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
