// The baked assets, read from the folder beside the program.
#pragma once

#include "engine/host/files.h"

namespace quorral::platform {

class AssetFolder : public AssetSource {
public:
    /// Throws when the folder is missing.
    AssetFolder();

    std::optional<std::string> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    /// With its closing slash.
    std::string _root;
};

}
