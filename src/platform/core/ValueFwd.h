#pragma once
// The dynamic value type by name only, for headers that pass it by reference: the whole JSON
// header (platform/core/Value.h) costs every file that includes it, so only the files that
// make, read or hold values include it.
#include <nlohmann/json_fwd.hpp>

namespace platform {
using Value = nlohmann::json;
}
