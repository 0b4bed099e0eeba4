/*
 * Keeps the button on the frame numbered by the current language and turns a click into a page
 * address on the maker's host.
 */
#include "ads/ui/PrivacyButton.h"

#include "ads/Endpoints.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "platform/core/PointerEvent.h"
#include "platform/web/LinkOpener.h"

namespace ads::ui {

using platform::Event;
using platform::EventListener;

void PrivacyButton::constructed() {
  stop();
  buttonMode = true;
  gotoAndStop(app::GameData::lang);
  // The language may be chosen after the overlay was made; it is read again on arrival.
  addEventListener(Event::ADDED_TO_STAGE, EventListener(this, &PrivacyButton::onAdded));
  addEventListener(platform::MouseEvent::CLICK, EventListener(this, &PrivacyButton::onClick));
}

void PrivacyButton::onAdded(Event&) { gotoAndStop(app::GameData::lang); }

// Any code other than LANG_EN gets the Chinese page.
std::string PrivacyButton::pageFor(int lang) {
  return Endpoints::maker(lang == app::GameData::LANG_EN ? PAGE_EN : PAGE_ZH);
}

void PrivacyButton::onClick(Event&) {
  // The language is read at the click, not remembered from the frame shown.
  const std::string url = pageFor(app::GameData::lang);
  if (url.empty()) app::log(this, "no page host; privacy page not opened");
  else platform::openLink(url);
}

}  // namespace ads::ui
