#pragma once

#include <string_view>

// The game's information, warning and error lines. They are silent on purpose: a player's terminal stays clean, and
// this is the one place to make them speak while debugging.
namespace engine::LoggingUtils {

inline void LOGI(std::string_view /*text*/) {}
inline void LOGW(std::string_view /*text*/) {}
inline void LOGE(std::string_view /*text*/) {}

}  // namespace engine::LoggingUtils
