// Reading, writing and listing files. Every failure throws with the file's name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorral::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);

// Leaves a file with the same content alone, and never leaves half a file.
void WriteFile(const fs::path& path, std::string_view bytes);

// Every file below `folder`, sorted and relative to it; none if the folder is missing.
std::vector<fs::path> ListFiles(const fs::path& folder);

// The same for one extension, without the files and folders whose name starts with "_".
std::vector<fs::path> ListSources(const fs::path& folder, std::string_view extension);

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}
