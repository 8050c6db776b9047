/*
 * Names work by a hash and the size of its content, and keeps the results as files under those
 * names.
 */
#include "bake/cache.h"

#include <fmt/core.h>

namespace quorral::bake {

std::string ContentKey(std::string_view content) {
    const std::hash<std::string_view> hash;
    return fmt::format("{:016x}-{:x}", hash(content) ^ hash(BAKE_RECIPE), content.size());
}

std::string Cache::GetOrMake(const std::string& key,
                             const std::function<std::string()>& make) const {
    const fs::path entry = _folder / key;
    if (fs::exists(entry)) return ReadFile(entry);
    // If make() throws, nothing is written, so a later call tries again.
    std::string bytes = make();
    WriteFile(entry, bytes);
    return bytes;
}

}
