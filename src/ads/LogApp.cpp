#include "ads/LogApp.h"

namespace ads {

void LogApp::init() {}

}  // namespace ads
