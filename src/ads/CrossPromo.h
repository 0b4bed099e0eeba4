#pragma once
// The button overlay above the activity slot and the hint layer. On the title it offers the
// collection, a page for parents (in an in-app web view whose navigations it intercepts), the
// privacy page (in the browser) and the house-ad column; in the world the collection and,
// inside a place, the back button. Created hidden; the start-up shows it with the title.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/AutoResize.h"
#include "app/Payload.h"
#include "platform/core/Single.h"
#include "platform/timeline/MovieClip.h"
#include "platform/web/WebView.h"

namespace ads {

namespace ui {
class CPView;
}

class CrossPromo : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::CrossPromo";
  static constexpr const char* PARENTS_PAGE = "/appresource/pages/forparents.html";
  static constexpr const char* MORE_PAGE = "/appresource/pages/moreapps.html#id=";
  static constexpr const char* UNSUPPORTED = "The protocol is not supported.: ";

  static std::shared_ptr<CrossPromo> getInstance();
  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  // Game mode (true) or title mode (false); either way the overlay becomes visible.
  void setAsGame(bool game = true);
  bool isGame() const { return isGame_; }
  // false shows the back button, true hides it.
  void showBack(bool hide);
  bool backShown() const;
  // Its caller is the app-info loader; there is nothing to set up.
  void initCrosspromos() {}

  void openParents();
  void openMore();
  platform::WebView* parentsView() const { return parents_.get(); }
  platform::WebView* moreView() const { return more_.get(); }
  ui::CPView* column() const;
  app::AutoResize* anchor(const std::string& child) const;

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void anchorChild(const std::string& child, int xType, double rx, int yType, double ry);
  void onAdded(platform::Event& e);
  void onResize(app::Payload&);
  void onButton(platform::Event& e);
  void onCollection();
  void back();
  void openPage(std::shared_ptr<platform::WebView>& view, const std::string& url);
  void place(platform::WebView& view);
  void onChanging(platform::Event& e);
  void onViewError(platform::Event& e);
  void showChild(const char* child, bool on);

  bool isGame_ = false;
  bool following_ = false;
  std::map<std::string, std::shared_ptr<app::AutoResize>> anchors_;
  std::shared_ptr<platform::WebView> parents_, more_;
  std::set<platform::WebView*> failed_;  // views whose page failed: loaded again on the next tap
  std::map<platform::WebView*, long> lastGesture_;  // the tap that last opened a link of each view
};

}  // namespace ads
