// One file of the data folder that is replaced whole and is never left without a readable copy.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorral::inline engine {

class DataFolder;

/// A write puts the complete bytes in "NAME.new", keeps the file that they replace as
/// "NAME.previous", and then renames them into place. A read finishes a write that was cut off
/// between its renames, and takes the newest copy that reads whole. Bytes under the new name
/// beside the latest file are newer than it: a write cut off before its renames, or the bytes that
/// were kept beside a latest file that the disk could not give back. The latest file is newer than
/// the previous copy. A read moves nothing: when the latest file is damaged, missing or cannot be
/// read, the next write sets it aside as "NAME.damaged" (then "NAME.damaged2" and on) and keeps the
/// copy that was read. So every step writes before it moves anything, a kill or a full disk at any
/// moment leaves a readable copy, and until the owner has written what it made of a recovered
/// copy, each read finds the same recovery again.
///
/// Only a latest file that was read whole becomes the previous copy. When every damaged name is
/// taken, one that the reader refused gives way without a copy; one that the disk could not give
/// back may be whole, so it stays, and the new bytes stay beside it under the new name, which a
/// read takes before it, also once it reads again. No write removes a latest file that may be
/// whole, nor costs a readable copy; bytes under the new name that the disk could not give back
/// are set aside under a free damaged name, and give way only when every name is taken.
class RotatingFile {
public:
    /// Where the bytes that were taken came from.
    enum class Source {
        /// There was nothing on the disk.
        None,
        /// The latest file, as it was written, or the newer bytes beside it: those of a write that
        /// was cut off before they could replace it, or that were kept beside it while the disk
        /// could not give it back.
        Latest,
        /// The latest file was damaged, missing or unreadable, and the previous copy, which may be
        /// a write behind, took its place.
        Previous,
        /// There were copies on the disk, but none could be read.
        Lost,
    };

    struct Reading {
        Source source = Source::None;
        /// Why the latest file was refused or could not be read; empty when it was not.
        std::string damage;
        /// Where the next write sets that latest file aside; empty when there is none, or when
        /// every damaged name is taken, and it gives way without a copy.
        std::string keptAs;
    };

    /// Takes the bytes of one copy, and throws std::exception when they are not readable. It must
    /// keep nothing of bytes that it refuses. A read may hand it a newer copy after one that it
    /// took, and what it takes then replaces what it took before.
    using Reader = std::function<void(std::string_view bytes)>;

    RotatingFile(DataFolder& folder, std::string name);

    static std::string PreviousName(std::string_view name);
    static std::string NewName(std::string_view name);
    static std::string DamagedName(std::string_view name);

    /// Hands the reader the newest readable copy. Throws the disk's failure when no copy could
    /// be taken and one of them could not be read; the next write then still sets the latest
    /// file aside rather than make it the previous copy.
    Reading Read(const Reader& reader);
    /// Throws when the disk fails, and leaves the copies that were there readable. Of the copies
    /// on the disk it keeps the last readable one that it knows of as the previous one. Without a
    /// read before it, the latest file counts as whole.
    void Write(std::string_view bytes);
    /// Copies the file that the last read took, or else the latest, under a free damaged name,
    /// which it answers. Bytes that it has kept already are not kept again: it answers their name.
    /// Overwrites nothing: when no name is free, or there is nothing to copy, it keeps nothing and
    /// answers an empty name. Throws the disk's failure.
    std::string KeepCopy();

private:
    /// `Refused` by the reader; `Unreadable` when the disk failed.
    enum class Attempt { Missing, Unreadable, Refused, Taken };

    /// Keeps the first failure of the disk in `readError`.
    Attempt TryTake(const Reader& reader, const std::string& name, std::exception_ptr& readError,
                    std::string* damage = nullptr) const;
    /// Empty when every damaged name is taken.
    std::string FreeDamagedName() const;

    DataFolder& _folder;
    std::string _name;
    std::string _previousName;
    std::string _newName;
    /// The next write sets the latest file aside: the last read did not take it.
    bool _setLatestAside = false;
    /// Its bytes were read, and the reader refused them.
    bool _latestRefused = false;
    /// Where it goes, when the last read found it damaged or unreadable.
    std::string _damagedLatestName;
    /// Where the bytes under the new name go before the next write, when the last read took the
    /// latest file and the disk could not give those bytes back.
    std::string _damagedNewName;
    std::string _takenName;
    /// The copies that `KeepCopy` has made.
    std::vector<std::string> _keptNames;
};

}
