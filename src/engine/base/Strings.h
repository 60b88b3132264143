#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// Texts are UTF-8. Numbers are read in one fixed format, whatever the device's language.
namespace engine {

bool Contains(std::string_view text, std::string_view part);
std::vector<std::string> Split(std::string_view text, char separator);  // keeps empty pieces
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToUpper(std::string_view text);  // Latin, Greek and Cyrillic letters
std::string ToLower(std::string_view text);  // ASCII letters

std::optional<double> ParseNumber(std::string_view text);  // the whole text, blanks aside; finite only
std::optional<int> ParseInt(std::string_view text);
std::optional<Color> ParseColor(std::string_view text);  // "#rrggbb" or "#rrggbbaa"

std::u32string DecodeUtf8(std::string_view text);  // a damaged sequence becomes U+FFFD
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
