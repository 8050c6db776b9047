// The two places that the game reads from: its baked assets and the player's data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorral::inline engine {

/// Paths are relative, with slashes, such as "config/prices.json".
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Empty when there is no such file.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    virtual bool Exists(std::string_view path) const = 0;
    /// The paths of all files in and under a folder, sorted, each as `Read` takes it.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

/// A flat folder of whole files. Safe on any thread. Every operation throws std::runtime_error
/// when it fails, and for a name that is not a plain file name.
class DataFolder {
public:
    virtual ~DataFolder() = default;

    /// Empty when there is no such file.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    /// Whatever happens meanwhile, the file holds either its old bytes or all of the new ones.
    virtual void Write(std::string_view name, std::string_view bytes) = 0;
    /// Replaces a file that already has the new name.
    virtual void Rename(std::string_view from, std::string_view to) = 0;
    /// A missing file is no failure.
    virtual void Remove(std::string_view name) = 0;
};

}
