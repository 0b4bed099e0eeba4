/*
 * Passes each event to AdmobController, choosing the call by whether properties were given, then
 * traces the message alone, so the properties do not show in the trace.
 */
#include "ads/LogApp.h"

#include "ads/AdmobController.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"

namespace ads {

std::shared_ptr<LogApp> LogApp::getInstance() {
  return platform::Single<LogApp>::get();
}

void LogApp::logEvent(const std::string& message, const std::optional<platform::Value>& properties) {
  if (properties) AdmobController::getInstance()->logEventWithParams(message, *properties);
  else AdmobController::getInstance()->logEvent(message);
  platform::trace("[LOG] " + message);
}

}  // namespace ads
