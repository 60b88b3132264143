#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"

namespace engine {

// The files that come with the app. Paths are relative to assets/, as in "texts/C1_B.json".
class AssetFiles : public Service {
public:
    virtual bool Exists(std::string_view path) const = 0;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    virtual std::vector<std::string> List(std::string_view folder) const = 0;  // its files' names, sorted
};

}  // namespace engine
