// The player's data folder on disk, held by one running copy of the game at a time.
#pragma once

#include <cstddef>
#include <mutex>

#include "engine/host/files.h"

namespace quorral::platform {

/// Empty when there is no such file; throws when there is one that cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
/// Throws unless the name is that of a file directly in a folder.
void CheckFileName(std::string_view name);

/// Closes a file descriptor when it ends.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile();

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

class DiskFolder : public DataFolder {
public:
    /// Whether a write waits for the disk. Without that it survives a crash but not a power cut.
    enum class Sync { Always, Never };

    /// Makes the folder if need be. Throws when it cannot be written or is in use.
    explicit DiskFolder(std::string path, Sync sync = Sync::Always);

    std::string PathOf(std::string_view name) const;

    std::optional<std::string> Read(std::string_view name) const override;
    bool Exists(std::string_view name) const override;
    void Write(std::string_view name, std::string_view bytes) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;

    /// Adds a line to a journal. One that has reached the limit becomes "<name>.old" first.
    void AppendLine(std::string_view name, std::string_view line, std::size_t limit);

private:
    void SyncFolder() const;

    std::string _path;
    Sync _sync;
    OpenFile _lock;
    std::mutex _writing;
};

}
