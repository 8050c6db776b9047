// A folder of finished work, keyed by the content that it was made from.
#pragma once

#include <functional>

#include "bake/files.h"

namespace quorral::bake {

// Changes with the content and with the bake's own code.
std::string ContentKey(std::string_view content);

class Cache {
public:
    explicit Cache(fs::path folder) : _folder(std::move(folder)) {}

    // Safe to call from several threads and processes.
    std::string GetOrMake(const std::string& key, const std::function<std::string()>& make) const;

private:
    fs::path _folder;
};

}
