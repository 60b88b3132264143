#pragma once

#include <string>

namespace platform {

// A new, empty folder that is removed again with all that it holds. For runs whose data nobody wants to keep.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace platform
