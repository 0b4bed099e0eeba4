/*
 * Builds addresses from host settings that are read on each call, and passes an empty host on as
 * an empty address instead of a bare path.
 */
#include "ads/Endpoints.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Settings.h"

namespace ads {

namespace {
// A host of "host//" with the path "/a" gives "host/a"; a host made only of slashes counts as
// empty.
std::string join(const std::string& key, const std::string& path) {
  std::string host = platform::Settings::instance().getString(key);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host.empty() ? std::string() : host + path;
}
}  // namespace

std::string Endpoints::maker(const std::string& path) { return join("makerHost", path); }

std::string Endpoints::storeLookup(const std::string& path) { return join("storeLookupHost", path); }

std::string Endpoints::storeLink(const std::string& path) {
  std::string host = join("storeLinkHost", path);
  // Tested before the scheme is added, since a bare scheme would pass a caller's test for an empty
  // address.
  return host.empty() ? host : "itms-apps://" + host;
}

std::string Endpoints::cacheBuster() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.12f", platform::random());
  return buf;
}

}  // namespace ads
