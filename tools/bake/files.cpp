/*
 * Reads and writes whole files in binary mode, and lists folders in an order that does not depend
 * on the file system.
 */
#include "bake/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace quorral::bake {

std::string ReadFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // A different size settles it without reading the old file.
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes) return;
    fs::create_directories(path.parent_path());
    // Bakes of several build folders may write the same cache entry at once.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the test below also sees a write that fails this
    // late.
    file.close();
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
    // The temporary file lies in the same folder, so the rename replaces the target in one step.
    fs::rename(temporary, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> ListSources(const fs::path& folder, std::string_view extension) {
    auto files = ListFiles(folder);
    // Tests each part of the relative path, so `_voices.snd` and `old/_drafts/a.snd` both drop
    // out, whatever `folder` itself is called.
    std::erase_if(files, [&](const fs::path& file) {
        return file.extension() != extension ||
               std::any_of(file.begin(), file.end(),
                           [](const fs::path& part) { return part.native().starts_with('_'); });
    });
    return files;
}

}
