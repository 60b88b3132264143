#pragma once

#include <string>

#include "engine/device/Storage.h"

namespace platform {

// The data folder, held by one game at a time.
class DataFolder : public engine::Storage {
public:
    // Makes the folder when it is missing; an empty path stands for the user's own.
    // Throws std::runtime_error when it cannot be used or another game holds it.
    explicit DataFolder(const std::string& path);
    ~DataFolder() override;

    std::string Folder() const override { return _folder; }
    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;

    std::string PathOf(std::string_view name) const;  // "" for a name that is refused

private:
    std::string _folder;
    int _lock = -1;
};

}  // namespace platform
