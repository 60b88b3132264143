/*
 * Reads files through the device and turns failure into an AssetError with the path, so that
 * callers get the whole content or an exception. JSON takes the same way and is then parsed
 * strictly, with the parser's problem as the message.
 */
#include "engine/scene/Assets.h"

#include <fmt/core.h>

#include "engine/device/AssetFiles.h"
#include "engine/scene/World.h"

namespace engine {

AssetError::AssetError(std::string_view path, std::string_view problem)
    : std::runtime_error(fmt::format("asset {}: {}", path, problem)) {}

std::string ReadAsset(std::string_view path) {
    auto bytes = TheDevice().assets.Read(path);
    if (!bytes) throw AssetError(path, "the file is missing or cannot be read");
    return std::move(*bytes);
}

Json ReadJsonAsset(std::string_view path) {
    std::string problem;
    const auto json = Json::ParseStrict(ReadAsset(path), &problem);
    if (!json) throw AssetError(path, problem);
    return *json;
}

}  // namespace engine
