/*
 * Checks the rules for which addresses may be requested, which redirects may be followed, and how
 * addresses are encoded and split into parts. The policy tests are tables: each row gives an
 * address, or a pair for a redirect, and the verdict expected for it. Text that is no absolute
 * address counts as an I/O error for a request, while a readable address that is not permitted
 * counts as a security error.
 */
#include <gtest/gtest.h>

#include "platform/web/Url.h"
#include "platform/web/UrlPolicy.h"

using platform::Url;
using platform::UrlCheck;
using platform::UrlPolicy;

TEST(UrlPolicy, RequestsReachTlsAnywhereAndPlainHttpOnlyThisMachine) {
  struct Case {
    const char* url;
    UrlCheck::Verdict verdict;
  } cases[] = {
      {"https://example.org/appinfo/?a=1", UrlCheck::Allowed},
      {"HTTPS://Example.ORG/", UrlCheck::Allowed},
      {"http://127.0.0.1:8080/x", UrlCheck::Allowed},
      {"http://localhost/x", UrlCheck::Allowed},
      {"http://[::1]:9/x", UrlCheck::Allowed},
      {"http://example.org/", UrlCheck::SecurityError},
      {"http://127.0.0.2/", UrlCheck::SecurityError},
      {"http://localhost.example.org/", UrlCheck::SecurityError},
      // The user-info part is not the host.
      {"http://127.0.0.1@example.org/", UrlCheck::SecurityError},
      {"file:///etc/passwd", UrlCheck::SecurityError},
      {"ftp://127.0.0.1/x", UrlCheck::SecurityError},
      {"itms-apps://apps.example.org/id1", UrlCheck::SecurityError},
      {"", UrlCheck::IoError},
      {"not a url", UrlCheck::IoError},
      {"/relative/path", UrlCheck::IoError},
  };
  for (auto& c : cases) {
    UrlCheck r = UrlPolicy::checkRequest(c.url);
    EXPECT_EQ(r.verdict, c.verdict) << c.url << " (" << r.reason << ")";
    // An allowed check must carry the address to use, and a refused one a reason.
    EXPECT_FALSE(r.ok() ? r.url.empty() : r.reason.empty()) << c.url;
  }
}

TEST(UrlPolicy, RedirectsNeverCrossBetweenThisMachineAndOutside) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"https://a.example.org/", "https://b.example.org/x", true},
      {"http://127.0.0.1:1/", "http://127.0.0.1:2/y", true},
      {"http://127.0.0.1:1/", "http://localhost:2/y", true},
      {"https://a.example.org/", "http://b.example.org/", false},   // downgrade
      {"https://a.example.org/", "http://127.0.0.1/admin", false},  // outside to this machine
      {"http://127.0.0.1:1/", "https://example.org/", false},       // this machine to outside
      {"http://127.0.0.1:1/", "https://127.0.0.2/", false},
      {"http://127.0.0.1:1/", "file:///etc/passwd", false},
      {"http://127.0.0.1:1/", "", false},
  };
  for (auto& c : cases) {
    UrlCheck r = UrlPolicy::checkRedirect(c.from, c.to);
    EXPECT_EQ(r.ok(), c.allowed) << c.from << " -> " << c.to << " (" << r.reason << ")";
    // Refused redirects share one verdict: an empty target is a security error here, although
    // checkRequest calls an empty address an I/O error.
    EXPECT_EQ(r.verdict, c.allowed ? UrlCheck::Allowed : UrlCheck::SecurityError) << c.to;
  }
}

TEST(Url, EncodeComponentKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(Url::encodeComponent("abc-XYZ_0.9~"), "abc-XYZ_0.9~");
  // A space becomes %20 and not a plus sign, and the plus and percent signs are encoded
  // themselves, so that decoding gives back the same text.
  EXPECT_EQ(Url::encodeComponent("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
  EXPECT_EQ(Url::encodeComponent("\xE4\xB8\xAD"), "%E4%B8%AD");  // UTF-8 bytes one by one
  // The explicit length keeps the zero byte in the string; small values are padded to two digits,
  // so a line feed is %0A.
  EXPECT_EQ(Url::encodeComponent(std::string("\0\n", 2)), "%00%0A");
  EXPECT_EQ(Url::encodeComponent(""), "");
}

TEST(Url, ParseNormalisesSchemeAndHost) {
  auto u = Url::parse("HTTP://[::1]:8080/a?b=c");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->scheme, "http");
  // The brackets around an IPv6 address belong to the notation and are dropped from the host.
  EXPECT_EQ(u->host, "::1");
  EXPECT_EQ(u->port, 8080);
  EXPECT_TRUE(u->isLoopback());
  EXPECT_FALSE(Url::parse("no scheme here"));
}
