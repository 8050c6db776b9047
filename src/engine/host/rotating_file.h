// One file of the data folder that is replaced whole and is never left without a readable copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorral::inline engine {

class DataFolder;

/// A write puts the complete bytes in "NAME.new", keeps the file that they replace as
/// "NAME.previous", and then renames them into place. A read finishes a write that was cut off
/// between its renames, and when the latest file is damaged or missing it takes the previous copy
/// and moves nothing: the next write sets the damaged file aside as "NAME.damaged" (then
/// "NAME.damaged2" and on) and keeps the previous copy. So every step writes before it moves
/// anything, a kill or a full disk at any moment leaves a readable copy, and until the owner has
/// written what it made of a recovered copy, each read finds the same recovery again.
class RotatingFile {
public:
    /// Where the bytes that were taken came from.
    enum class Source {
        /// There was nothing on the disk.
        None,
        /// The latest file, as it was written.
        Latest,
        /// The latest file was damaged or missing, and the previous copy, which may be a write
        /// behind, took its place.
        Previous,
        /// There were copies on the disk, but none could be read.
        Lost,
    };

    struct Reading {
        Source source = Source::None;
        /// Why the latest file was refused; empty when it was not.
        std::string damage;
        /// Where the next write sets a damaged latest file aside; empty when there is none.
        std::string keptAs;
    };

    /// Takes the bytes of one copy, and throws std::exception when they are not readable. It must
    /// keep nothing of bytes that it refuses.
    using Reader = std::function<void(std::string_view bytes)>;

    RotatingFile(DataFolder& folder, std::string name);

    static std::string PreviousName(std::string_view name);
    static std::string NewName(std::string_view name);
    static std::string DamagedName(std::string_view name);

    /// Hands the reader the latest readable copy.
    Reading Read(const Reader& reader);
    /// Throws when the disk fails, and leaves the copies that were there readable. Of the copies
    /// on the disk it keeps the last readable one that it knows of as the previous one.
    void Write(std::string_view bytes);
    /// Copies the file that the last read took, or else the latest, under a free damaged name,
    /// which it answers.
    std::string KeepCopy();

private:
    bool TryTake(const Reader& reader, std::string_view bytes, std::string* damage = nullptr) const;
    std::string FreeDamagedName() const;

    DataFolder& _folder;
    std::string _name;
    std::string _previousName;
    std::string _newName;
    /// Where the latest file goes at the next write, when the last read found it damaged.
    std::string _damagedLatestName;
    std::string _takenName;
};

}
