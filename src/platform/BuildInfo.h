/*
 * Declares the queries for the app's version and build kind.
 */
#pragma once

#include <string_view>

namespace platform {

std::string_view AppVersion();
bool IsDebugBuild();

}  // namespace platform
