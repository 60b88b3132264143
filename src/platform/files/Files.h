#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> ReadFile(const std::string& path);  // none for anything but a readable, regular file
// Writes beside the file, flushes to disk and renames, so that the path always holds one whole version.
bool ReplaceFile(const std::string& path, std::string_view bytes);
bool AppendToFile(const std::string& path, std::string_view bytes);  // all of the bytes, or none

}  // namespace platform
