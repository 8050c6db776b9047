/*
 * Keeps named files in one folder, which a lock on its ".lock" file reserves for this process.
 * Names are checked before they become paths. Write fills a draft and renames it over the target,
 * so a reader finds the old contents or the new, not a part; AppendLine adds to the file in place.
 * System errors mostly surface as exceptions carrying the error code.
 */
#include "platform/files/disk_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace quorral::platform {
namespace {

constexpr mode_t FileMode = 0644;

[[noreturn]] void Fail(std::string_view action, std::string_view path, int code = errno) {
    throw std::system_error(code, std::generic_category(),
                            fmt::format("Cannot {} {}", action, path));
}

// One call may write only a part, so it goes on with the rest. An interrupted call is repeated
// with the same bytes.
bool WriteAll(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

int OpenLockFile(const std::string& folder) {
    constexpr std::string_view Action = "write to the data folder";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail(Action, folder, error.value());
    // Making a file in a folder takes both the right to write to it and the right to search it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) Fail(Action, folder);
    // Closing on exec keeps programs started from here from inheriting the descriptor, and with it
    // the lock.
    const int lock = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, FileMode);
    if (lock < 0) Fail(Action, folder);
    return lock;
}

}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    struct stat status {};
    if (!file || fstat(file.Descriptor(), &status) != 0) Fail("read", path);
    std::string bytes(status.st_size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.Descriptor(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR) Fail("read", path);
        // The file became shorter after its size was taken. Cutting the text to what was read also
        // ends the loop.
        if (count == 0) bytes.resize(done);
        if (count > 0) done += count;
    }
    return bytes;
}

void CheckFileName(std::string_view name) {
    // The length is given because a view made from the literal alone would end before the zero
    // byte.
    constexpr std::string_view Forbidden("/\\\0", 3);
    // Refusing a leading dot rules out ".." and also protects the folder's own ".lock" and
    // ".draft".
    if (name.empty() || name.front() == '.' || name.find_first_of(Forbidden) != name.npos) {
        throw std::runtime_error(fmt::format("'{}' is not a plain file name", name));
    }
}

OpenFile::~OpenFile() {
    if (_descriptor >= 0) close(_descriptor);
}

// The lock is opened from _path, so _path must stay declared before _lock.
DiskFolder::DiskFolder(std::string path, Sync sync)
    : _path(std::move(path)), _sync(sync), _lock(OpenLockFile(_path)) {
    // The system drops the lock with the process, however that ends.
    if (flock(_lock.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is using the data folder " + _path);
    }
}

std::string DiskFolder::PathOf(std::string_view name) const {
    CheckFileName(name);
    return fmt::format("{}/{}", _path, name);
}

std::optional<std::string> DiskFolder::Read(std::string_view name) const {
    return ReadWholeFile(PathOf(name));
}

bool DiskFolder::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

void DiskFolder::Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    const std::string draft = _path + "/.draft";
    // Writers share one draft file, so they take turns.
    const std::lock_guard turn(_writing);
    const OpenFile file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FileMode));
    // The order matters: the bytes must be on disk before the rename, or a power cut could leave
    // the new name on incomplete contents.
    if (!file || !WriteAll(file, bytes) ||
        (_sync == Sync::Always && fsync(file.Descriptor()) != 0) ||
        rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        const int code = errno;
        unlink(draft.c_str());
        Fail("write", path, code);
    }
    SyncFolder();
}

void DiskFolder::Rename(std::string_view from, std::string_view to) {
    if (rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) Fail("rename", from);
    SyncFolder();
}

void DiskFolder::Remove(std::string_view name) {
    // A file that is already gone counts as removed.
    if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail("remove", name);
}

void DiskFolder::AppendLine(std::string_view name, std::string_view line, std::size_t limit) {
    const std::string path = PathOf(name);
    struct stat status {};
    // The size is checked before the line is added, so a journal may pass the limit by its last
    // line. With a limit of 1000, a file of 990 bytes still takes a line of 50 and its newline,
    // reaching 1041; the next call moves it aside, replacing any earlier ".old".
    if (stat(path.c_str(), &status) == 0 && static_cast<std::size_t>(status.st_size) >= limit) {
        rename(path.c_str(), (path + ".old").c_str());
    }
    const OpenFile file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, FileMode));
    if (!file || !WriteAll(file, fmt::format("{}\n", line))) Fail("append to", path);
}

// A rename is a change to the folder, which needs its own sync to survive a power cut. A failure
// here is not reported, as the rename has already taken effect.
void DiskFolder::SyncFolder() const {
    if (_sync == Sync::Never) return;
    const OpenFile folder(open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.Descriptor());
}

}
