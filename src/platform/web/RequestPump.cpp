#include "platform/web/RequestPump.h"

#include <curl/curl.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/web/DecodeWorker.h"
#include "platform/web/TransferOptions.h"

namespace platform {

struct RequestPump::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  TransferClient* client = nullptr;
  std::string body;
  int64_t maxBytes = 0;
  bool overCap = false;
  double lastLoaded = -1;
  std::string encoding;  // Content-Encoding of the reply, lower case
  char error[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

RequestPump& RequestPump::instance() {
  // Never destroyed: loaders held by other long-lived objects may cancel during exit.
  static RequestPump* pump = new RequestPump;
  return *pump;
}

RequestPump::RequestPump() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  FrameLoop::instance().addPreFrame([this] { poll(); });
}

size_t RequestPump::onWrite(char* data, size_t size, size_t n, void* self) {
  auto* t = static_cast<Transfer*>(self);
  size_t len = size * n;
  if (t->maxBytes > 0 && int64_t(t->body.size() + len) > t->maxBytes) {
    t->overCap = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, len);
  return len;
}

namespace {

// Compressed replies are inflated by us, on the worker, never past the cap. Empty when the
// bytes are not what their encoding says.
bool inflateBody(const std::string& in, int64_t maxBytes, bool rawFallback, std::string& out, bool& overCap) {
  for (int bits : {15 + 32, -15}) {
    if (bits < 0 && !rawFallback) break;
    out.clear();
    overCap = false;
    z_stream z{};
    if (inflateInit2(&z, bits) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    char buf[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof buf;
      rc = inflate(&z, Z_NO_FLUSH);
      out.append(buf, sizeof buf - z.avail_out);
      if (maxBytes > 0 && int64_t(out.size()) > maxBytes) {
        overCap = true;
        break;
      }
      if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // input ended early
    }
    inflateEnd(&z);
    if (overCap) return false;
    if (rc == Z_STREAM_END) return true;
  }
  return false;
}

size_t onHeader(char* data, size_t size, size_t n, void* self) {
  auto* encoding = static_cast<std::string*>(self);
  std::string line(data, size * n);
  std::string lower = line;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower.rfind("http/", 0) == 0) encoding->clear();  // a new reply begins
  const std::string key = "content-encoding:";
  if (lower.rfind(key, 0) == 0) {
    std::string v = lower.substr(key.size());
    v.erase(0, v.find_first_not_of(" \t"));
    v.erase(v.find_last_not_of(" \t\r\n") + 1);
    *encoding = v;
  }
  return size * n;
}

}  // namespace

RequestPump::Id RequestPump::start(TransferClient* client, const TransferSpec& spec) {
  auto t = std::make_unique<Transfer>();
  t->id = next_++;
  t->client = client;
  t->maxBytes = spec.maxBytes;
  t->easy = curl_easy_init();
  Id id = t->id;
  if (!t->easy || !multi_) {
    static auto token = std::make_shared<char>(0);
    post(token, [this, id] {
      auto it = transfers_.find(id);
      if (it == transfers_.end()) return;
      TransferClient* c = it->second->client;
      transfers_.erase(it);
      TransferResult r;
      r.error = "cannot start a transfer";
      c->transferDone(std::move(r));
    });
    transfers_.emplace(id, std::move(t));
    return id;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, spec.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &RequestPump::onWrite);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  // Redirects are checked and followed by the loader, so that a refused one is never contacted.
  applyTransferRules(e, spec.connectTimeoutMs, spec.timeoutMs);
  // Compressed replies are inflated off the frame (see deliver), not inside the transfer.
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  curl_easy_setopt(e, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t->encoding);
  if (spec.maxBytes > 0) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(spec.maxBytes));
  if (spec.headOnly) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.emplace(id, std::move(t));
  return id;
}

void RequestPump::cancel(Id id) {
  delivering_.erase(id);
  inflating_.erase(id);
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  if (it->second->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  transfers_.erase(it);
}

void RequestPump::post(std::weak_ptr<void> owner, std::function<void()> fn) {
  posted_.push_back({std::move(owner), std::move(fn)});
}

void RequestPump::poll() {
  // Work posted from inside this poll waits for the next one.
  auto posted = std::move(posted_);
  posted_.clear();
  for (auto& p : posted) {
    if (auto keep = p.owner.lock()) p.fn();
  }
  if (transfers_.empty()) return;

  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);

  std::vector<std::pair<Transfer*, TransferResult>> done;
  std::vector<std::unique_ptr<Transfer>> finished;
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    TransferResult r;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    CURLcode code = m->data.result;
    if (code == CURLE_OK) {
      r.finished = true;
      r.body = std::move(t->body);
      r.encoding = t->encoding;
      char* loc = nullptr;
      if (status >= 300 && status < 400 && curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &loc) == CURLE_OK && loc)
        r.redirect = loc;
    } else if (t->overCap || code == CURLE_FILESIZE_EXCEEDED) {
      r.overCap = true;
      r.error = "reply larger than " + std::to_string(t->maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      r.timedOut = true;
      r.error = t->error[0] ? t->error : "timed out";
    } else {
      r.error = t->error[0] ? t->error : curl_easy_strerror(code);
    }
    curl_multi_remove_handle(multi, t->easy);
    delivering_.insert(t->id);
    auto it = transfers_.find(t->id);
    finished.push_back(std::move(it->second));
    transfers_.erase(it);
    done.emplace_back(t, std::move(r));
  }

  // Progress of what still runs; a client may cancel others from its handler.
  std::vector<Id> ids;
  for (auto& [id, t] : transfers_) ids.push_back(id);
  for (Id id : ids) {
    auto it = transfers_.find(id);
    if (it == transfers_.end() || !it->second->easy) continue;
    Transfer* t = it->second.get();
    curl_off_t loaded = 0, total = -1;
    curl_easy_getinfo(t->easy, CURLINFO_SIZE_DOWNLOAD_T, &loaded);
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (double(loaded) == t->lastLoaded) continue;
    t->lastLoaded = double(loaded);
    t->client->transferProgress(double(loaded), total < 0 ? 0.0 : double(total));
  }

  for (auto& [t, r] : done) {
    if (!delivering_.erase(t->id)) continue;  // cancelled meanwhile
    bool compressed = r.finished && !r.body.empty() && (r.encoding == "gzip" || r.encoding == "x-gzip" || r.encoding == "deflate");
    if (!compressed) {
      t->client->transferDone(std::move(r));
      continue;
    }
    inflateLater(t->id, t->client, t->maxBytes, std::move(r));
  }
}

void RequestPump::inflateLater(Id id, TransferClient* client, int64_t maxBytes, TransferResult&& r) {
  static auto token = std::make_shared<char>(0);
  inflating_[id] = client;
  auto shared = std::make_shared<TransferResult>(std::move(r));
  DecodeWorker::instance().run(token, [this, id, maxBytes, shared]() -> std::function<void()> {
    std::string body;
    bool overCap = false;
    bool ok = inflateBody(shared->body, maxBytes, shared->encoding == "deflate", body, overCap);
    if (ok) {
      shared->body = std::move(body);
    } else {
      shared->finished = false;
      shared->body.clear();
      shared->overCap = overCap;
      shared->error = overCap ? "reply larger than " + std::to_string(maxBytes) + " bytes once inflated"
                              : "reply not " + shared->encoding + " as it says";
    }
    return [this, id, shared] {
      auto it = inflating_.find(id);
      if (it == inflating_.end()) return;  // cancelled meanwhile
      TransferClient* c = it->second;
      inflating_.erase(it);
      c->transferDone(std::move(*shared));
    };
  });
}

}  // namespace platform
