/*
 * Checks which links LinkOpener accepts, then that an accepted link reaches the configured opener
 * program unchanged. In the first test nothing is started, and the return value, the refusal text,
 * the event log and the trace must agree on each link. In the second a small shell script acts as
 * the opener and writes what it was given to a file that the test reads back. Openers are reaped
 * while frames run, so the count of running ones is compared with an earlier value or waited for.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "WebTestSupport.h"
#include "platform/core/EventLog.h"
#include "platform/web/LinkOpener.h"

using namespace platform;
using testsupport::runFramesUntil;

class LinkOpenerTest : public WebFixture {
 protected:
  // Gives the links in log order. The log gathers entries until it is cleared, so a test that
  // wants one link's entries has to clear it first.
  std::vector<std::string> loggedUrls() const {
    std::vector<std::string> out;
    for (auto& e : EventLog::instance().entries())
      if (e.kind == "url") out.push_back(e.fields["url"]);
    return out;
  }
};

TEST_F(LinkOpenerTest, OnlyWebAndStoreLinksPass) {
  Settings::instance().set("linkMaxLength", 40);
  struct Case {
    // A std::string and not a char pointer, so that a row can hold a zero byte: the row built with
    // length 21 is the 20 characters of the address plus the zero.
    std::string link;
    bool ok;
  } cases[] = {
      {"https://example.org/pages/x.html", true},
      {"http://example.org/", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"itms-apps://apps.example.org/us/app/id1", true},
      {"market://details?id=com.example.app", true},
      {"https://example.org/" + std::string(20, 'a'), true},   // exactly 40
      {"https://example.org/" + std::string(21, 'a'), false},  // one over
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"about:blank", false},
      {"https://", false},
      {"https:///path", false},
      {"https:example.org", false},
      {"market:", false},
      {"example.org/no-scheme", false},
      {"https://example.org/a\nb", false},
      {"https://example.org/a\tb", false},
      {"https://example.org/a b", false},
      {std::string("https://example.org/\0x", 21), false},
      {"https://example.org/\x7f", false},
      // Credentials, direction marks, C1 controls and backslashes.
      {"https://user:pw@example.org/", false},
      {"https://example.org@evil.test/", false},
      {"https://example.org\\@evil.test/", false},
      {"https://example.org/?mail=a@b", true},  // an @ past the host is data
      {"https://example.org/\u202egpj.exe", false},
      {"https://example.org/\u2066x", false},
      {"https://example.org/\u200fx", false},
      {"https://example.org/\u061cx", false},
      {"https://example.org/\xc2\x85x", false},
      {"https://example.org/\u00e9t\u00e9", true},
      // Store links must be well-formed of their scheme.
      {"itms-apps://apps.example.org", false},
      {"itms-apps://", false},
      {"itms-apps:apps.example.org/x", false},
      {"itms-apps://u@apps.example.org/x", false},
      {"itms-apps://apps.example.org/x`id`", false},
      {"itms-apps://h/../../x", false},
      {"itms-apps://h/app/./id1", false},
      {"itms-apps://h/app/%2e%2E/x", false},
      {"itms-apps://h/app/..", false},
      {"itms-apps://h/app/id1?x=/../", true},  // a query is no path
      {"itms-apps://h/app/..id1", true},
      {"market://details?id=", false},
      {"market://details?id=com..app", false},
      {"market://details?id=com.app&url=x", false},
      {"market://search?q=x", false},
      {"market://details?id=1com.app", false},
  };
  // An opener that an earlier test started may not have been reaped yet.
  const size_t running = LinkOpener::instance().running();
  for (auto& c : cases) {
    // Without this, entries and traces of earlier rows would count for the present one.
    EventLog::instance().clear();
    EXPECT_EQ(LinkOpener::instance().open(c.link), c.ok) << c.link;
    EXPECT_EQ(LinkOpener::refusal(c.link).empty(), c.ok) << c.link;
    // An accepted link is logged exactly once and as given. A refused one leaves a trace but no
    // url entry.
    EXPECT_EQ(loggedUrls(), c.ok ? std::vector<std::string>{c.link} : std::vector<std::string>{}) << c.link;
    EXPECT_EQ(traced("[LinkOpener] refused"), !c.ok) << c.link;
  }
  EXPECT_EQ(LinkOpener::instance().running(), running);  // opening is off: nothing was started
}

// With opening on, the opener gets the link as its one argument, untouched by any shell.
TEST_F(LinkOpenerTest, StartsTheOpenerWithTheLinkAsItsOneArgument) {
  auto dir = std::filesystem::temp_directory_path() / ("web-links-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto script = dir / "opener.sh", out = dir / "args.txt", pwned = dir / "pwned";
  // The script writes to a .tmp name and then renames it. The wait below looks only for the final
  // name, so it can never find a file that is half written.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
                        << out.string() << ".tmp' '" << out.string() << "'\n";
  ::chmod(script.c_str(), 0755);
  Settings::instance().set("openLinks", true);
  Settings::instance().set("linkOpener", script.string());

  // A shell that parsed this link would run the touch and create pwned, or split the text at the
  // semicolon, pipe or redirect. ${IFS} takes the place of a space, which would get the link
  // refused.
  std::string link = "https://example.org/a?b=1&c=$(touch${IFS}" + pwned.string() + ");`id`|x>y";
  ASSERT_TRUE(LinkOpener::instance().open(link));
  ASSERT_TRUE(runFramesUntil([&] { return std::filesystem::exists(out); }));
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  // The first line is the argument count and the second the argument itself, so both splitting and
  // rewriting would show.
  EXPECT_EQ(ss.str(), "1\n" + link + "\n");
  EXPECT_FALSE(std::filesystem::exists(pwned));
  EXPECT_EQ(loggedUrls(), std::vector<std::string>{link});
  EXPECT_TRUE(runFramesUntil([] { return LinkOpener::instance().running() == 0; }));  // reaped

  // An opener that cannot start: a trace, and the link counts as not opened.
  Settings::instance().set("linkOpener", (dir / "missing-opener").string());
  EXPECT_FALSE(LinkOpener::instance().open("https://example.org/"));
  EXPECT_TRUE(traced("[LinkOpener] cannot start"));
  std::filesystem::remove_all(dir);
}
