// The save on disk: its bytes, its safe replacement, and its recovery from damage.
#pragma once

#include <mutex>

#include "core/save/data_save_system.h"
#include "engine/host/rotating_file.h"

namespace quorral::inline core {

/// A signature, the payload's CRC-32, and the payload: the storage as CBOR.
std::string EncodeSave(const DataStorage& storage);
/// Throws for anything that EncodeSave did not produce.
DataStorage DecodeSave(std::string_view bytes);

class SaveFile {
public:
    static constexpr auto Name = "data";
    /// The save before the latest.
    static inline const std::string PreviousName = RotatingFile::PreviousName(Name);
    /// A complete save on its way to becoming the latest.
    static inline const std::string NewName = RotatingFile::NewName(Name);
    /// Followed by a number when the name is taken.
    static inline const std::string DamagedName = RotatingFile::DamagedName(Name);

    explicit SaveFile(DataFolder& folder) : _file(folder, Name) {}

    /// The latest good save, or an empty one. A damaged file is kept under another name.
    DataStorage Read();
    /// Safe on any thread. Does nothing when a later revision has been written. A failure is
    /// logged and leaves the last save readable.
    void Write(const DataStorage& storage, std::int64_t revision);
    /// Puts a copy of the save that was read under a free damaged name, and answers it. Overwrites
    /// nothing: empty when no name is free.
    std::string KeepCopy();

private:
    RotatingFile _file;
    std::mutex _writing;
    std::int64_t _writtenRevision = 0;
};

}
