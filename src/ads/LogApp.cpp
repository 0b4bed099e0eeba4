/*
 * Passes each event to the ad controller, then traces its message; the properties do not appear in
 * the trace.
 */
#include "ads/LogApp.h"

#include "ads/AdmobController.h"
#include "platform/core/Log.h"

namespace ads {

namespace {
std::shared_ptr<LogApp>& slot() {
  static auto* s = new std::shared_ptr<LogApp>();  // lives past exit
  return *s;
}
}  // namespace

std::shared_ptr<LogApp> LogApp::getInstance() {
  if (!slot()) slot() = std::make_shared<LogApp>();
  return slot();
}

void LogApp::resetInstance() { slot().reset(); }

void LogApp::logEvent(const std::string& message, const std::optional<platform::Value>& properties) {
  // The choice rests on whether properties were passed, not on what they hold: an empty object
  // still takes this call.
  if (properties) AdmobController::getInstance()->logEventWithParams(message, *properties);
  else AdmobController::getInstance()->logEvent(message);
  platform::trace("[LOG] " + message);
}

}  // namespace ads
