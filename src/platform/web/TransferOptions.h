#pragma once
// The transfer rules every request of ours carries: http(s) only, no redirect followed by the
// library (callers check each one with UrlPolicy), certificates verified, no proxy for this
// machine, the two time-outs, no signals.
typedef void CURL;

namespace platform {

void applyTransferRules(CURL* easy, long connectTimeoutMs, long timeoutMs);

}  // namespace platform
