#pragma once
// The one libcurl multi handle, advanced by a frame-loop hook: transfers never block the
// frame, and their outcomes are handed back from that poll, never from the call that started
// them. Compressed replies are inflated on the platform's worker and handed back on a later
// frame. Loaders use it; game code uses the loaders.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct TransferSpec {
  std::string url;  // already checked by UrlPolicy
  bool headOnly = false;
  long connectTimeoutMs = 10000;
  long timeoutMs = 30000;
  int64_t maxBytes = 0;  // 0: no cap
};

struct TransferResult {
  bool finished = false;  // an HTTP exchange completed (with any status)
  long status = 0;
  std::string body;
  std::string redirect;  // the Location of a 3xx reply, made absolute
  std::string encoding;  // the reply's Content-Encoding (the body is inflated already)
  std::string error;     // when not finished
  bool timedOut = false;
  bool overCap = false;
};

class TransferClient {
 public:
  virtual ~TransferClient() = default;
  virtual void transferProgress(double loaded, double total) { (void)loaded, (void)total; }
  virtual void transferDone(TransferResult&& result) = 0;
};

class RequestPump {
 public:
  using Id = uint64_t;
  static RequestPump& instance();

  // The client must cancel before it dies.
  Id start(TransferClient* client, const TransferSpec& spec);
  void cancel(Id id);
  // Runs fn at the next poll unless the owner (a life token) is gone by then.
  void post(std::weak_ptr<void> owner, std::function<void()> fn);
  // What the frame hook runs each frame.
  void poll();
  size_t active() const { return transfers_.size(); }

 private:
  struct Transfer;
  RequestPump();
  static size_t onWrite(char* data, size_t size, size_t n, void* self);
  void inflateLater(Id id, TransferClient* client, int64_t maxBytes, TransferResult&& r);

  void* multi_ = nullptr;
  Id next_ = 1;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  std::set<Id> delivering_;  // finished this poll, not yet handed back
  std::map<Id, TransferClient*> inflating_;  // being inflated on the worker
  struct Posted {
    std::weak_ptr<void> owner;
    std::function<void()> fn;
  };
  std::vector<Posted> posted_;
};

}  // namespace platform
