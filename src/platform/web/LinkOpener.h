#pragma once
// Opens links outside the app: https, http and the two store schemes ("itms-apps:",
// "market:") only, no control characters or spaces, at most "linkMaxLength" characters. The
// system opener (the "linkOpener" setting, xdg-open) gets the link as its one argument, started
// without a shell. With "openLinks" off (headless runs, tests; the window turns it on) a link
// is only logged. Every link that passes is logged as kind "url"; a refused one writes a trace.
#include <string>
#include <vector>

namespace platform {

class LinkOpener {
 public:
  static LinkOpener& instance();

  // Whether the link passed the checks (and, when opening is on, the opener was started).
  bool open(const std::string& link);
  // The reason a link would be refused, or "" when it passes.
  static std::string refusal(const std::string& link);
  // Children started and not yet reaped.
  size_t running() const { return children_.size(); }
  // Reaps finished children without waiting; the frame hook calls it.
  void reap();

 private:
  LinkOpener();
  bool spawn(const std::string& link);
  std::vector<int> children_;
};

inline bool openLink(const std::string& link) { return LinkOpener::instance().open(link); }

}  // namespace platform
