#pragma once
// The JSON reader lives with the core, for local files as much as replies.
#include "platform/core/Json.h"
