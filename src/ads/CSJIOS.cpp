#include "ads/CSJIOS.h"

namespace ads {

void CSJIOS::init(platform::Stage*, bool, platform::Callback<> onSplashComplete) { onSplashComplete(); }

}  // namespace ads
