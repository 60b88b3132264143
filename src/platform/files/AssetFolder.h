#pragma once

#include <string>

#include "engine/device/AssetFiles.h"

namespace platform {

// The folder that holds assets/ and fonts/: the program's own, or share/makeover of its installation.
// Throws std::runtime_error when there is none.
std::string FindResourceFolder();

class AssetFolder : public engine::AssetFiles {
public:
    explicit AssetFolder(std::string folder) : _folder(std::move(folder)) {}

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::string FullPath(std::string_view path) const;

    std::string _folder;
};

}  // namespace platform
