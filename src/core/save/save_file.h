// The save on disk: its bytes, its safe replacement, and its recovery from damage.
#pragma once

#include <mutex>

#include "core/save/data_save_system.h"
#include "engine/host/files.h"

namespace quorral::inline core {

/// A signature, the payload's CRC-32, and the payload: the storage as CBOR.
std::string EncodeSave(const DataStorage& storage);
/// Throws for anything that EncodeSave did not produce.
DataStorage DecodeSave(std::string_view bytes);

class SaveFile {
public:
    static constexpr auto Name = "data";
    /// The save before the latest.
    static constexpr auto PreviousName = "data.previous";
    /// A complete save on its way to becoming the latest.
    static constexpr auto NewName = "data.new";
    /// Followed by a number when the name is taken.
    static constexpr auto DamagedName = "data.damaged";

    explicit SaveFile(DataFolder& folder) : _folder(folder) {}

    /// The latest good save, or an empty one. A damaged file is kept under another name.
    DataStorage Read();
    /// Safe on any thread. Does nothing when a later revision has been written. A failure is
    /// logged and leaves the last save readable.
    void Write(const DataStorage& storage, std::int64_t revision);
    /// Answers the copy's name.
    std::string KeepCopy();

private:
    std::optional<DataStorage> TryRead(std::string_view name) const;
    DataStorage Recover(std::string_view reason);
    std::string FreeDamagedName() const;

    DataFolder& _folder;
    std::mutex _writing;
    std::int64_t _writtenRevision = 0;
};

}
