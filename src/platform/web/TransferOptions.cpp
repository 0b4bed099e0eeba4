/*
 * Sets the options shared by requests on a curl easy handle; the caller adds its own URL,
 * callbacks and size cap.
 */
#include "platform/web/TransferOptions.h"

#include <curl/curl.h>

namespace platform {

void applyTransferRules(CURL* e, long connectTimeoutMs, long timeoutMs) {
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // A 3xx reply thus ends as a finished transfer, whose target UrlLoader checks before the next
  // hop.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "seaside");
}

}  // namespace platform
