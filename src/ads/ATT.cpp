#include "ads/ATT.h"

namespace ads {

void ATT::onReady(platform::Callback<> callback) { callback(); }

}  // namespace ads
