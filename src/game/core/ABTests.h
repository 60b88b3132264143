#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace game {

using ConfigOverrides = std::map<std::string, engine::Json>;  // by "config_key.field"

// An install is drawn into at most one test, once; the preferences "ab_id" and "ab_name" remember the outcome.
namespace ABTests {

bool IsDrawn();

// Both add the option's data to `overrides`, and answer its name when the install is new to it.
std::optional<std::string> SetABVariant(const engine::Json& tests, std::string_view firstVersion,
                                        ConfigOverrides& overrides);
std::optional<std::string> ReallocateABVariant(const engine::Json& tests, ConfigOverrides& overrides);

}  // namespace ABTests

}  // namespace game
