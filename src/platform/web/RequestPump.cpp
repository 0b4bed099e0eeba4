/*
 * Runs HTTP transfers without blocking, on one curl multi handle moved forward once a frame.
 * start() registers a transfer under a new id, and poll() runs posted work, lets curl progress,
 * collects what ended, reports progress and hands results over last. Clients are called only from
 * poll(), and they may cancel or start transfers from inside those calls, so the loops go by id
 * and look each one up again.
 */
#include "platform/web/RequestPump.h"

#include <curl/curl.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/web/TransferOptions.h"

namespace platform {

// Curl keeps raw pointers to this object and to its error buffer, so it must not move while the
// transfer runs. The map therefore holds it by unique_ptr. Take the easy handle out of the multi
// handle before destroying it.
struct RequestPump::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  TransferClient* client = nullptr;
  std::string body;
  int64_t maxBytes = 0;
  bool overCap = false;
  double lastLoaded = -1;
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
  // Tested before appending, so the body never passes the cap: with a cap of 1000 and 900 bytes
  // held, a chunk of 200 makes 1100 and is refused, leaving 900.
  if (t->maxBytes > 0 && int64_t(t->body.size() + len) > t->maxBytes) {
    t->overCap = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, len);
  return len;
}

RequestPump::Id RequestPump::start(TransferClient* client, const TransferSpec& spec) {
  auto t = std::make_unique<Transfer>();
  t->id = next_++;
  t->client = client;
  t->maxBytes = spec.maxBytes;
  t->easy = curl_easy_init();
  Id id = t->id;
  if (!t->easy || !multi_) {
    static auto token = std::make_shared<char>(0);
    // The failure is delivered from the next poll, as a real outcome would be. The lookup by id
    // lets a cancel() made before then suppress it.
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
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  // Curl can refuse by the announced length here; onWrite covers replies that announce none.
  if (spec.maxBytes > 0) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(spec.maxBytes));
  if (spec.headOnly) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.emplace(id, std::move(t));
  return id;
}

void RequestPump::cancel(Id id) {
  // Covers a transfer that has ended but whose result still waits in poll(): without its id in
  // this set, the last loop there skips it.
  delivering_.erase(id);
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
    // The lock keeps the owner alive until fn returns, even if fn drops the last other reference.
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
      char* loc = nullptr;
      if (status >= 300 && status < 400 && curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &loc) == CURLE_OK && loc)
        r.redirect = loc;
    } else if (t->overCap || code == CURLE_FILESIZE_EXCEEDED) {
      // An abort by onWrite reaches curl as a write error, so the overCap flag is what tells it
      // from other failures.
      r.overCap = true;
      r.error = "reply larger than " + std::to_string(t->maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      r.timedOut = true;
      r.error = t->error[0] ? t->error : "timed out";
    } else {
      r.error = t->error[0] ? t->error : curl_easy_strerror(code);
    }
    // The message m is no longer valid after this call, which is why its result code was copied
    // first.
    curl_multi_remove_handle(multi, t->easy);
    delivering_.insert(t->id);
    auto it = transfers_.find(t->id);
    // Moved rather than destroyed, because done holds a raw pointer to it until the end of the
    // poll.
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
    // lastLoaded starts at -1, so a first count of 0 bytes is still reported once; after that only
    // a changed count is.
    if (double(loaded) == t->lastLoaded) continue;
    t->lastLoaded = double(loaded);
    t->client->transferProgress(double(loaded), total < 0 ? 0.0 : double(total));
  }

  for (auto& [t, r] : done) {
    // The id is erased before the call, so a client that starts a new transfer in its handler
    // meets no leftover state.
    if (!delivering_.erase(t->id)) continue;  // cancelled meanwhile
    t->client->transferDone(std::move(r));
  }
}

}  // namespace platform
