#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace engine {

// The app's data folder. A name is a plain file name, with or without a leading slash; any other is refused.
class Storage : public Service {
public:
    virtual std::string Folder() const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    // Replaces the file whole: after a failure or a kill the previous one is still there.
    virtual bool Write(std::string_view name, std::string_view bytes) = 0;
    virtual bool Rename(std::string_view from, std::string_view to) = 0;  // never over an existing file
};

}  // namespace engine
