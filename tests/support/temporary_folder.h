// A new empty folder on disk that is removed with all in it at the end of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorral {

struct TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "quorral-XXXXXX";
};

}
