#include "engine/host/rotating_file.h"

#include <fmt/core.h>

#include <exception>
#include <optional>

#include "engine/host/files.h"

namespace quorral::inline engine {
namespace {

/// The damaged copies kept at most. Once all their names are taken none is overwritten: a latest
/// file that the reader refused then gives way without a copy, and one that the disk could not give
/// back, which may be whole, stays where it is.
constexpr int MaxDamagedFiles = 9;

}

RotatingFile::RotatingFile(DataFolder& folder, std::string name)
    : _folder(folder),
      _name(std::move(name)),
      _previousName(PreviousName(_name)),
      _newName(NewName(_name)) {}

std::string RotatingFile::PreviousName(std::string_view name) {
    return fmt::format("{}.previous", name);
}

std::string RotatingFile::NewName(std::string_view name) {
    return fmt::format("{}.new", name);
}

std::string RotatingFile::DamagedName(std::string_view name) {
    return fmt::format("{}.damaged", name);
}

RotatingFile::Reading RotatingFile::Read(const Reader& reader) {
    // Until the latest file is taken, the next write must not make it the previous copy, also
    // when this read fails on the way.
    _setLatestAside = true;
    _latestRefused = false;
    _damagedLatestName.clear();
    _damagedNewName.clear();
    _takenName.clear();
    // A write cut off between its renames has left its complete bytes under the new name.
    if (!_folder.Exists(_name) && _folder.Exists(_newName)) _folder.Rename(_newName, _name);

    Reading reading;
    std::exception_ptr readError;
    const Attempt latest = TryTake(reader, _name, readError, &reading.damage);
    if (latest == Attempt::Taken) {
        reading.source = Source::Latest;
        _setLatestAside = false;
        _takenName = _name;
        // Bytes under the new name beside it are newer: a write cut off before its renames, or
        // the bytes that were kept beside it while the disk could not give it back.
        const Attempt newer = TryTake(reader, _newName, readError);
        if (newer == Attempt::Taken) _takenName = _newName;
        if (newer == Attempt::Unreadable) _damagedNewName = FreeDamagedName();
        return reading;
    }
    _latestRefused = latest == Attempt::Refused;
    if (latest == Attempt::Refused || latest == Attempt::Unreadable) {
        reading.keptAs = _damagedLatestName = FreeDamagedName();
        // A write that was cut off before its renames is newer than the previous copy.
        if (TryTake(reader, _newName, readError) == Attempt::Taken) {
            reading.source = Source::Latest;
            _takenName = _newName;
            return reading;
        }
    }
    const Attempt previous = TryTake(reader, _previousName, readError);
    if (previous == Attempt::Taken) {
        reading.source = Source::Previous;
        _takenName = _previousName;
        return reading;
    }
    // Copies that could not be read may be whole: the owner hears of it as of any other failure
    // of the disk.
    if (readError) std::rethrow_exception(readError);
    if (latest == Attempt::Refused || previous == Attempt::Refused) reading.source = Source::Lost;
    return reading;
}

RotatingFile::Attempt RotatingFile::TryTake(const Reader& reader, const std::string& name,
                                            std::exception_ptr& readError,
                                            std::string* damage) const {
    std::optional<std::string> bytes;
    try {
        bytes = _folder.Read(name);
    } catch (const std::exception& error) {
        if (!readError) readError = std::current_exception();
        if (damage) *damage = fmt::format("it cannot be read: {}", error.what());
        return Attempt::Unreadable;
    }
    if (!bytes) return Attempt::Missing;
    try {
        reader(*bytes);
        return Attempt::Taken;
    } catch (const std::exception& error) {
        if (damage) *damage = error.what();
        return Attempt::Refused;
    }
}

void RotatingFile::Write(std::string_view bytes) {
    if (_takenName == _newName && !_setLatestAside) {
        // The latest file was read whole, and the newer bytes beside it were taken: the write
        // that they were cut off from is finished first.
        _folder.Rename(_name, _previousName);
        _folder.Rename(_newName, _name);
        _takenName = _name;
    } else if (!_damagedNewName.empty()) {
        // The disk could not give them back, and they may be whole.
        _folder.Rename(_newName, _damagedNewName);
        _damagedNewName.clear();
    }
    if (_takenName == _newName) {
        // The bytes that were taken are newer than the previous copy, and the new ones are about
        // to replace them.
        _folder.Rename(_newName, _previousName);
        _takenName = _previousName;
    }
    _folder.Write(_newName, bytes);
    if (_folder.Exists(_name)) {
        if (!_setLatestAside) {
            // It was read whole.
            _folder.Rename(_name, _previousName);
        } else if (const std::string aside =
                       _damagedLatestName.empty() ? FreeDamagedName() : _damagedLatestName;
                   !aside.empty()) {
            // Not made the previous copy, which is the readable one.
            _folder.Rename(_name, aside);
        } else if (_latestRefused) {
            // Its bytes were there and did not read: nothing whole is lost.
            _folder.Remove(_name);
        } else {
            // The disk could not give it back, and it may be whole. It stays, and the new bytes
            // stay beside it, where a read takes them for as long as it does not read.
            _damagedLatestName.clear();
            _takenName = _newName;
            return;
        }
    }
    _setLatestAside = false;
    _latestRefused = false;
    _damagedLatestName.clear();
    _folder.Rename(_newName, _name);
    _takenName = _name;
}

std::string RotatingFile::KeepCopy() {
    const auto bytes = _folder.Read(_takenName.empty() ? _name : _takenName);
    if (!bytes) return {};
    // Whoever asks, the same bytes are kept once.
    for (const std::string& kept : _keptNames) {
        if (_folder.Read(kept) == bytes) return kept;
    }
    const std::string name = FreeDamagedName();
    if (name.empty()) return name;
    _folder.Write(name, *bytes);
    _keptNames.push_back(name);
    return name;
}

std::string RotatingFile::FreeDamagedName() const {
    const std::string first = DamagedName(_name);
    for (int number = 1; number <= MaxDamagedFiles; ++number) {
        std::string name = number == 1 ? first : fmt::format("{}{}", first, number);
        if (!_folder.Exists(name) && name != _damagedLatestName && name != _damagedNewName) {
            return name;
        }
    }
    return {};
}

}
