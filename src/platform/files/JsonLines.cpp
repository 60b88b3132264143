/*
 * Gathers log lines in memory and appends them to the file together on Flush.
 */
#include "platform/files/JsonLines.h"

#include <filesystem>

#include "engine/base/Json.h"
#include "platform/files/Files.h"

namespace platform {

void JsonLines::Add(const nlohmann::ordered_json& line) {
    _unwritten.append(engine::WriteJson(line)).push_back('\n');
}

void JsonLines::Flush() {
    if (_unwritten.empty()) return;
    constexpr std::uintmax_t largestSize = 5'000'000;
    std::error_code error;
    const auto size = std::filesystem::file_size(_path, error);
    // A missing file sets the error and skips the move. A file of 4,999,990 bytes with 20 waiting
    // would reach 5,000,010, so it moves first.
    if (!error && size + _unwritten.size() > largestSize) std::filesystem::rename(_path, _path + ".1", error);
    AppendToFile(_path, _unwritten);
    _unwritten.clear();
}

}  // namespace platform
