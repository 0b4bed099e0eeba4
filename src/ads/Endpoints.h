#pragma once
// Addresses on the hosts the game talks to, from their settings: the maker's web host, the
// store's lookup service and the host of store links. An empty host gives an empty address,
// which callers treat as an unreachable network.
#include <string>

namespace ads {

class Endpoints {
 public:
  // host + path, or "" when the "makerHost" setting is empty.
  static std::string maker(const std::string& path);
  // host + path, or "" when the "storeLookupHost" setting is empty.
  static std::string storeLookup(const std::string& path);
  // "itms-apps://" + host + path, or "" when the "storeLinkHost" setting is empty.
  static std::string storeLink(const std::string& path);
  // A random number from 0 up to 1 as decimal text, which keeps caches from answering.
  static std::string cacheBuster();
  // The largest remote switch or house-ad feed taken. A switch is one field and a feed lists
  // at most 50 apps (an icon path and a link each, well under a kilobyte), so both are a few
  // kilobytes; 256 KiB leaves ample room and is read in well under a frame. A larger reply is
  // refused like an unreachable host, before anything parses it on the frame loop.
  static constexpr double SMALL_REPLY_BYTES = 256 * 1024;
};

}  // namespace ads
