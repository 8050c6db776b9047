/*
 * Reads the assets from the "assets" folder beside the running executable, found through
 * /proc/self/exe so that the working directory does not matter. Paths given and returned are
 * relative to that folder.
 */
#include "platform/files/asset_folder.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/disk_folder.h"

namespace quorral::platform {

namespace fs = std::filesystem;

AssetFolder::AssetFolder()
    : _root((fs::read_symlink("/proc/self/exe").parent_path() / "assets/").string()) {
    if (!fs::is_directory(_root)) {
        throw std::runtime_error("The game's assets are missing from " + _root);
    }
}

std::optional<std::string> AssetFolder::Read(std::string_view path) const {
    return ReadWholeFile(_root + std::string(path));
}

bool AssetFolder::Exists(std::string_view path) const {
    std::error_code ignored;
    return fs::is_regular_file(_root + std::string(path), ignored);
}

std::vector<std::string> AssetFolder::List(std::string_view folder) const {
    std::vector<std::string> paths;
    // With an error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry :
         fs::recursive_directory_iterator(_root + std::string(folder), missing)) {
        // Cuts off the root, so "<root>locale/en.json" is listed as "locale/en.json", ready for
        // Read.
        if (entry.is_regular_file()) paths.push_back(entry.path().string().substr(_root.size()));
    }
    // The file system promises no order; sorting makes the list the same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}
