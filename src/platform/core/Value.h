#pragma once
// The one dynamic value type: event data, saved-state fields, settings, JSON replies.
#include <nlohmann/json.hpp>

namespace platform {
using Value = nlohmann::json;
}
