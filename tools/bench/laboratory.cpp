/*
 * Starts each measurement as a child process and collects what it prints. The constructor plays a
 * game to a late stage and leaves its save in a temporary folder; Measure hands each child a new
 * copy of that save. Run captures the child's output in a file, and its readings are added to
 * those of earlier runs.
 */
#include "bench/laboratory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/timed_game.h"
#include "drive/saves.h"
#include "platform/files/disk_folder.h"

namespace quorral::bench {
namespace {

namespace fs = std::filesystem;

fs::path ThisProgram() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path NewTemporaryFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable.
    std::string path = fs::temp_directory_path() / "quorral-bench-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
    return path;
}

}

Laboratory::Laboratory() : _folder(NewTemporaryFolder()) {
    // Set before the game below starts, and inherited by every child through `environ`.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);

    drive::DriverOptions options;
    options.device.dataFolder = _folder / "save";
    options.device.now = PlayingTime().AddHours(-1);
    drive::Driver game(options);
    StartFrom(game, drive::Progress::Late);
}

Laboratory::~Laboratory() {
    // With an error code remove_all reports a failed deletion there, where an exception would end
    // the program.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void Laboratory::RunBare(int frames) {
    Run({ThisProgram().replace_filename("quorral-bare"), std::to_string(frames)});
}

void Laboratory::Measure(const std::string& measure, int spins) {
    const fs::path data = _folder / "data";
    // Removes what the previous child left, so that no measure starts from another's changes.
    fs::remove_all(data);
    fs::copy(_folder / "save", data, fs::copy_options::recursive);
    Run({ThisProgram(), "--measure", measure, "--data-dir", data, "--spins",
         std::to_string(spins)});
}

void Laboratory::Run(std::vector<std::string> command) {
    // These pointers lead into `command`, which must stay unchanged until the spawn; the null
    // marks the end.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const fs::path output = _folder / "readings";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);

    // Taken before the spawn, so that moments reported by the child include the start of its
    // process.
    const double startedAt = NowMilliseconds();
    pid_t child = 0;
    int status = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `status` first holds the spawn's error and then the wait status, where zero means a normal
    // exit with code 0.
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("'{}' failed", fmt::join(command, " ")));
    }
    ParseReadings(platform::ReadWholeFile(output).value(), startedAt, readings);
}

}
