#include "engine/host/rotating_file.h"

#include <fmt/core.h>

#include <optional>

#include "engine/host/files.h"

namespace quorral::inline engine {
namespace {

/// Beyond this many, the last damaged copy gives way to the next.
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
    // A write cut off between its renames has left its complete bytes under the new name.
    if (!_folder.Exists(_name) && _folder.Exists(_newName)) _folder.Rename(_newName, _name);

    Reading reading;
    _damagedLatestName.clear();
    _takenName = _name;
    const std::optional<std::string> latest = _folder.Read(_name);
    if (latest && TryTake(reader, *latest, &reading.damage)) {
        reading.source = Source::Latest;
        return reading;
    }
    if (latest) reading.keptAs = _damagedLatestName = FreeDamagedName();
    const std::optional<std::string> previous = _folder.Read(_previousName);
    if (previous && TryTake(reader, *previous)) {
        reading.source = Source::Previous;
        _takenName = _previousName;
    } else if (latest || previous) {
        reading.source = Source::Lost;
    }
    return reading;
}

bool RotatingFile::TryTake(const Reader& reader, std::string_view bytes,
                           std::string* damage) const {
    try {
        reader(bytes);
        return true;
    } catch (const std::exception& error) {
        if (damage) *damage = error.what();
        return false;
    }
}

void RotatingFile::Write(std::string_view bytes) {
    _folder.Write(_newName, bytes);
    if (!_damagedLatestName.empty()) {
        // Not made the previous copy, which is the readable one.
        if (_folder.Exists(_name)) _folder.Rename(_name, _damagedLatestName);
        _damagedLatestName.clear();
    } else if (_folder.Exists(_name)) {
        _folder.Rename(_name, _previousName);
    }
    _folder.Rename(_newName, _name);
    _takenName = _name;
}

std::string RotatingFile::KeepCopy() {
    std::string name = FreeDamagedName();
    if (const auto bytes = _folder.Read(_takenName.empty() ? _name : _takenName)) {
        _folder.Write(name, *bytes);
    }
    return name;
}

std::string RotatingFile::FreeDamagedName() const {
    const std::string first = DamagedName(_name);
    std::string name = first;
    const auto taken = [&] { return _folder.Exists(name) || name == _damagedLatestName; };
    for (int number = 2; number <= MaxDamagedFiles && taken(); ++number) {
        name = fmt::format("{}{}", first, number);
    }
    return name;
}

}
