/*
 * Finds the program's resource folder and looks up assets below a folder. Exists, Read and List
 * all build their path through FullPath, which gives an empty one for a path it refuses. Exists
 * and List answer a missing path with false or an empty list, while a failed search for the
 * resource folder throws.
 */
#include "platform/files/AssetFolder.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "platform/files/Files.h"

namespace platform {

namespace fs = std::filesystem;

std::string FindResourceFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    // SDL may return null here; the current folder then takes its place.
    const fs::path program = base ? base.get() : ".";
    std::error_code error;
    // The folder beside the program wins over the one under share.
    for (const fs::path& folder : {program, program / "../share/makeover"})
        if (fs::is_directory(folder / "assets", error)) return folder.lexically_normal().string();
    throw std::runtime_error("cannot find the folder assets/ in " + program.string());
}

// Paths also come from downloaded texts, so one that leads out of the folder names nothing.
std::string AssetFolder::FullPath(std::string_view path) const {
    if (engine::Contains(path, "../") || path.find('\0') != std::string_view::npos) return "";
    return _folder + "/" + std::string(path);
}

bool AssetFolder::Exists(std::string_view path) const {
    std::error_code error;
    return fs::is_regular_file(FullPath(path), error);
}

std::optional<std::string> AssetFolder::Read(std::string_view path) const {
    return ReadFile(FullPath(path));
}

std::vector<std::string> AssetFolder::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and subfolders are skipped rather than
    // searched.
    for (const auto& entry : fs::directory_iterator(FullPath(folder), error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting makes the list repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace platform
