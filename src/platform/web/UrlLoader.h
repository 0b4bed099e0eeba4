#pragma once
// A GET request as an event source: load(url), then COMPLETE, or ErrorEvent IO_ERROR (network
// failures, time-outs, HTTP error statuses, a reply over the size cap) or SECURITY_ERROR (a
// refused scheme, host or redirect). Events come from the frame loop's poll, never from inside
// load(). Make it with make<UrlLoader>() so that it lives while a listener drops it. Addresses
// are logged and traced cut short (`clipped`).
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Event.h"
#include "platform/web/RequestPump.h"

namespace platform {

class UrlLoader : public EventDispatcher, private TransferClient {
 public:
  UrlLoader() = default;
  ~UrlLoader() override;

  // A light request: the status line and headers only (reachability probes).
  bool headOnly = false;
  // Total time allowed, all redirects included; 0 means the "webTimeoutMs" setting.
  double timeoutMs = 0;
  // The largest reply taken; 0 means the "webMaxBodyBytes" setting (a lower setting wins).
  double maxBytes = 0;

  // Starts a request; one still running is dropped without events.
  void load(const std::string& url);
  // Drops the running request; no event of it comes afterwards.
  void close();
  bool loading() const { return loading_; }

  // The reply body as text, or as bytes.
  const std::string& data() const { return data_; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(data_.data()), data_.size()};
  }
  // HTTP status of the last reply (0 when none came).
  int status() const { return status_; }
  double bytesLoaded() const { return loaded_; }
  double bytesTotal() const { return total_; }
  const std::string& url() const { return url_; }
  // Where the reply came from after redirects.
  const std::string& finalUrl() const { return finalUrl_; }

 private:
  void transferProgress(double loaded, double total) override;
  void transferDone(TransferResult&& result) override;
  void startHop(const std::string& url);
  void finish(const std::string& type, const std::string& text);
  void failLater(const std::string& type, const std::string& text);

  std::string url_, finalUrl_, data_;
  int status_ = 0;
  double loaded_ = 0, total_ = 0;
  bool loading_ = false;
  RequestPump::Id transfer_ = 0;
  uint64_t generation_ = 0;
  int hops_ = 0;
  double startedMs_ = 0;
};

}  // namespace platform
