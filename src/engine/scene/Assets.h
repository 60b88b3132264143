#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace engine {

// An asset that the app ships is missing or malformed. The programs print it as one line and exit.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view path, std::string_view problem);
};

// Paths are relative to assets/. Both throw AssetError; for an optional file ask the device's AssetFiles.
std::string ReadAsset(std::string_view path);
Json ReadJsonAsset(std::string_view path);

}  // namespace engine
