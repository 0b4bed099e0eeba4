/*
 * Carries a request through one transfer of the RequestPump per hop, following redirects itself so
 * that each new address is checked first. load() resets the state and starts the first hop;
 * transferDone() then either starts another or ends in finish(), which logs the outcome and sends
 * the closing event. Failures found before a transfer starts take the same end through
 * failLater(). close() raises generation_, which makes such a posted failure void.
 */
#include "platform/web/UrlLoader.h"

#include <algorithm>
#include <chrono>

#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/web/ProgressEvent.h"
#include "platform/web/UrlPolicy.h"

namespace platform {

namespace {
// Time-outs run on real time even in headless runs: they guard the network, not the game.
double steadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

UrlLoader::~UrlLoader() {
  // The pump holds a plain pointer to this object, so the transfer must be cancelled before the
  // object goes.
  if (transfer_) RequestPump::instance().cancel(transfer_);
}

namespace {
// Logged addresses keep the length of the longest link we open.
constexpr size_t LOGGED_URL = 2048;
}  // namespace

void UrlLoader::load(const std::string& url) {
  close();
  url_ = finalUrl_ = url;
  data_.clear();
  status_ = 0;
  loaded_ = total_ = 0;
  hops_ = 0;
  loading_ = true;
  // Set once per load and not per hop, so all redirects share one time allowance.
  startedMs_ = steadyMs();
  EventLog::instance().record("request", Value{{"url", clipped(url, LOGGED_URL)}, {"event", "load"}});
  UrlCheck c = UrlPolicy::checkRequest(url);
  if (!c.ok()) {
    failLater(c.verdict == UrlCheck::SecurityError ? ErrorEvent::SECURITY_ERROR : ErrorEvent::IO_ERROR,
              c.reason + (url.empty() ? "" : ": " + clipped(url)));
    return;
  }
  startHop(c.url);
}

void UrlLoader::close() {
  ++generation_;
  if (transfer_) RequestPump::instance().cancel(transfer_);
  transfer_ = 0;
  loading_ = false;
}

void UrlLoader::startHop(const std::string& url) {
  auto& s = Settings::instance();
  double total = timeoutMs > 0 ? timeoutMs : s.getNumber("webTimeoutMs");
  // With 30000 ms allowed and 12000 spent on earlier hops, this hop gets 18000.
  double left = total - (steadyMs() - startedMs_);
  if (left <= 0) {
    failLater(ErrorEvent::IO_ERROR, "timed out: " + clipped(url));
    return;
  }
  TransferSpec spec;
  spec.url = url;
  spec.headOnly = headOnly;
  // A remainder such as 0.4 would be cut to 0, which libcurl does not take as a short limit, so at
  // least 1 ms is passed.
  spec.timeoutMs = std::max(1L, long(left));
  spec.connectTimeoutMs = std::max(1L, std::min(spec.timeoutMs, long(s.getNumber("webConnectTimeoutMs"))));
  const double cap = s.getNumber("webMaxBodyBytes");
  spec.maxBytes = int64_t(maxBytes > 0 ? std::min(maxBytes, cap) : cap);
  // Kept at the current hop, because transferDone() checks the next redirect against the address
  // that sent it.
  finalUrl_ = url;
  transfer_ = RequestPump::instance().start(this, spec);
}

void UrlLoader::failLater(const std::string& type, const std::string& text) {
  uint64_t gen = generation_;
  // The life token covers a loader destroyed before the poll, the generation one that was closed
  // or loaded again.
  RequestPump::instance().post(lifeToken(), [this, gen, type, text] {
    if (gen == generation_) finish(type, text);
  });
}

void UrlLoader::transferProgress(double loaded, double total) {
  loaded_ = loaded;
  total_ = total;
  if (hasEventListener(ProgressEvent::PROGRESS)) dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, loaded, total));
}

void UrlLoader::transferDone(TransferResult&& r) {
  transfer_ = 0;
  status_ = int(r.status);
  if (r.finished && !r.redirect.empty()) {
    UrlCheck c = UrlPolicy::checkRedirect(finalUrl_, r.redirect);
    if (!c.ok()) {
      finish(ErrorEvent::SECURITY_ERROR, c.reason + ": " + clipped(r.redirect));
      return;
    }
    // Counted before comparing: with a limit of 5, the sixth redirect fails.
    if (++hops_ > Settings::instance().getInt("webMaxRedirects")) {
      finish(ErrorEvent::IO_ERROR, "too many redirects: " + clipped(url_));
      return;
    }
    startHop(c.url);
    return;
  }
  if (!r.finished) {
    finish(ErrorEvent::IO_ERROR, r.error + ": " + clipped(finalUrl_));
    return;
  }
  // Stored before the status is judged, so the body of an HTTP error can still be read through
  // data().
  data_ = std::move(r.body);
  if (r.status < 200 || r.status >= 300) {
    finish(ErrorEvent::IO_ERROR, "HTTP " + std::to_string(r.status) + ": " + clipped(finalUrl_));
    return;
  }
  // Sends a last progress event when the final size differs from what was last reported.
  if (loaded_ != double(data_.size()) && hasEventListener(ProgressEvent::PROGRESS)) {
    loaded_ = total_ = double(data_.size());
    dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, loaded_, total_));
  }
  loaded_ = total_ = double(data_.size());
  finish(Event::COMPLETE, "");
}

void UrlLoader::finish(const std::string& type, const std::string& text) {
  // Cleared before any event goes out, so a listener may call load() again from inside it.
  loading_ = false;
  transfer_ = 0;
  EventLog::instance().record("request", Value{{"url", clipped(url_, LOGGED_URL)}, {"event", type}, {"status", status_}});
  if (type == Event::COMPLETE) {
    dispatchEvent(Event(Event::COMPLETE));
    return;
  }
  trace("[UrlLoader] " + text);
  ErrorEvent e(type, text, status_);
  dispatchEvent(e);
}

}  // namespace platform
