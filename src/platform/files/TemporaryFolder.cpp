#include "platform/files/TemporaryFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace platform {

// In memory where possible: a simulated hour flushes over a thousand saves.
TemporaryFolder::TemporaryFolder()
    : _path((access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path()) / "makeover-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make the folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
