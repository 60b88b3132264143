/*
 * Keeps files by name directly inside one folder, which the constructor makes, checks and locks
 * for as long as the object lives. Exists, Read, Write and Rename turn names into paths through
 * PathOf, whose empty result for a refused name makes the system call or the operation fail.
 */
#include "platform/files/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/files/Files.h"

namespace platform {
namespace {

std::string UsersOwnFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "makeover"), SDL_free);
    if (!path)
        throw std::runtime_error(fmt::format("there is no data folder (name one with --data-dir): {}", SDL_GetError()));
    return path.get();
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : _folder(path.empty() ? UsersOwnFolder() : path) {
    while (_folder.size() > 1 && _folder.ends_with('/')) _folder.pop_back();

    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // The folder itself is locked: that needs no room on a full disk, and ends with the process however it dies.
    if (!error && access(_folder.c_str(), R_OK | W_OK | X_OK) == 0)
        _lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        // When the folder could be made, errno still holds the failure of access or open,
        // whichever came last; an error from create_directories is kept.
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", _folder, error.message()));
    }
    // LOCK_NB fails at once instead of waiting for the other holder. Only EWOULDBLOCK means that
    // there is one; after other failures the constructor goes on.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_lock);
        throw std::runtime_error(fmt::format("another game is already running on the data folder {}", _folder));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

std::string DataFolder::PathOf(std::string_view name) const {
    if (name.starts_with('/')) name.remove_prefix(1);
    // The length 2 is given because the NUL would otherwise end the set. "/a.json" becomes
    // "<folder>/a.json", while "a/b", ".." and "" are refused.
    const bool plain =
        !name.empty() && !name.starts_with('.') && name.find_first_of({"/\0", 2}) == std::string_view::npos;
    return plain ? fmt::format("{}/{}", _folder, name) : "";
}

bool DataFolder::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    return ReadFile(PathOf(name));
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    return !path.empty() && ReplaceFile(path, bytes);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
    // std::rename would replace an existing file, hence the look at the target first.
    return !Exists(to) && std::rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0;
}

}  // namespace platform
