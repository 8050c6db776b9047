// quorral-kills: kills the desktop game at random moments and checks what each kill leaves.
// See docs/testing.md.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/save/data_saver.h"
#include "core/save/save_file.h"
#include "kills/victim.h"
#include "monkey/session.h"
#include "monkey/way_home.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/desktop_device.h"
#include "platform/files/disk_folder.h"

namespace quorral::kills {
namespace {

namespace fs = std::filesystem;
using monkey::Finding;

// Handed to execl through data(), which needs the terminating zero that a literal has.
constexpr std::string_view VictimFlag = "--victim";
// The upper limits of the random wait before a kill: 0.4 seconds from the start of the process, or
// 1.2 seconds from the first report.
constexpr int LongestLaunchMicroseconds = 400'000;
constexpr int LongestPlayMicroseconds = 1'200'000;
constexpr double ShareOfKillsInTheLaunch = 0.1;

// Turns the forked child into a new run of this same program, which Main sends to RunVictim. execl
// returns only on failure; the child then exits with 1, and PlayAndKill reports that the game
// ended early.
[[noreturn]] void BecomeVictim(const fs::path& folder, int seed) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("no_proxy", "*", 1);
    // The finger taps links too, and no browser may be found for them.
    setenv("PATH", "/nonexistent", 1);
    const fs::path self = fs::read_symlink("/proc/self/exe");
    execl(self.c_str(), self.c_str(), VictimFlag.data(), "--data-dir", folder.c_str(), "--size",
          "180x320", "--seed", std::to_string(seed).c_str(), "--time-server", "http://127.0.0.1:9/",
          nullptr);
    _exit(1);
}

/// Answers the highest frame count that the victim saw on the disk.
int PlayAndKill(const fs::path& folder, RandomGenerator& chance) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
    const platform::OpenFile reports(ends[0]);
    // Drawn before the fork from the run's own generator, so each victim taps differently but the
    // same --seed gives the same seeds again.
    const int seed = chance.Range(0, 1'000'000);
    std::fflush(stdout);
    const pid_t victim = fork();
    if (victim < 0) throw std::runtime_error("Cannot start the game");
    if (victim == 0) {
        // The victim's standard output becomes the pipe, through which it sends its frame counts.
        dup2(ends[1], STDOUT_FILENO);
        BecomeVictim(folder, seed);
    }
    // While the parent held this end open, the pipe would never report its end, and the loop that
    // empties it after the kill would wait forever.
    close(ends[1]);

    int written = 0;
    // Each report is one whole int that replaces the one before. At the end of the pipe read gives
    // 0, and the last count stays.
    const auto listen = [&] { return read(ends[0], &written, sizeof written) > 0; };
    const bool early = chance.Value() < ShareOfKillsInTheLaunch;
    // The first report shows that the launch is over and a count is on the disk, so the wait below
    // falls into play. If the victim dies first, this returns too.
    if (!early) listen();
    usleep(chance.Range(0, early ? LongestLaunchMicroseconds : LongestPlayMicroseconds));
    kill(victim, SIGKILL);
    int status = 0;
    waitpid(victim, &status, 0);
    // Killing a process that has ended but was not yet waited for still succeeds, so only its
    // status shows whether it stopped on its own.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw Finding(fmt::format("The game ended before it was killed, {} {}",
                                  WIFSIGNALED(status) ? "by signal" : "with status",
                                  WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status)));
    }
    while (listen()) continue;
    // Reports sent before the kill are still in the pipe, so the last one read is the newest.
    // After a kill in the launch there may be none, and this is 0.
    return written;
}

drive::DriverOptions OptionsFor(const fs::path& folder) {
    drive::DriverOptions options;
    options.device.dataFolder = folder;
    options.device.now = platform::SystemClock().LocalNow();
    return options;
}

void Install(const fs::path& folder) {
    monkey::Session session(OptionsFor(folder));
    session.Do("start-from middle");
}

void CheckNextStart(const fs::path& folder, int framesWritten, RandomGenerator& chance) {
    // On a copy, so that the next victim meets the folder just as the kill left it.
    const fs::path copy = folder.parent_path() / "copy";
    // fs::copy fails on files that already exist, so the last round's copy has to go first.
    fs::remove_all(copy);
    fs::copy(folder, copy);
    monkey::Session session(OptionsFor(copy));
    monkey::FindWayHome(session, chance);
    if (fs::exists(copy / SaveFile::DamagedName)) throw Finding("The save was damaged");
    const int frames = ManagersHolder::GetManager<DataSaver>().GetData(FrameCountKey, 0);
    // The kill can fall between a save and its report, so more frames than reported are fine, and
    // only fewer mean a loss.
    if (frames < framesWritten) {
        throw Finding(fmt::format("The save went back from frame {} to {}", framesWritten, frames));
    }
}

void KillOften(const fs::path& folder, int kills, RandomGenerator chance) {
    Install(folder);
    int framesWritten = 0;
    int inWrites = 0;
    for (int round = 0; round < kills; ++round) {
        // A kill in the launch can answer 0, which must not lower the mark: after 120 and then 0,
        // the save must still hold at least 120.
        framesWritten = std::max(framesWritten, PlayAndKill(folder, chance));
        inWrites += fs::exists(folder / ".draft") || fs::exists(folder / SaveFile::NewName);
        CheckNextStart(folder, framesWritten, chance);
    }
    fmt::print("{} kills, {} leaving a write unfinished, {} frames saved, no findings\n", kills,
               inWrites, framesWritten);
}

int Main(int argc, char** argv) {
    // Tested before the parser, which does not know the victim's options. The shift by one puts
    // the flag where the program's name is expected.
    if (argc > 1 && argv[1] == VictimFlag) return RunVictim(argc - 1, argv + 1);

    int kills = 100;
    int seed = 1;
    platform::CommandLine program("Kills Quorral while it plays and saves.", "quorral-kills");
    program.Add("--kills", kills, "How often").ShowDefault();
    program.Add("--seed", seed, "Of the moments and the taps");
    if (const auto status = program.Parse(argc, argv)) return *status;

    // mkdtemp writes the real name over the X's, so this string must be changeable. The game's
    // folder lies one level below, which leaves room for the copy beside it.
    std::string scratch = fs::temp_directory_path() / "quorral-kills-XXXXXX";
    if (!mkdtemp(scratch.data())) throw std::runtime_error("Cannot make a temporary folder");
    try {
        KillOften(fs::path(scratch) / "data", kills, RandomGenerator(seed));
    } catch (const Finding& finding) {
        // A finding returns before the removal below, so the folder can be examined.
        fmt::print("FOUND: {}\nThe data folder is kept in {}\n", finding.what(), scratch);
        return 1;
    }
    fs::remove_all(scratch);
    return 0;
}

}
}

int main(int argc, char** argv) {
    try {
        return quorral::kills::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-kills: {}\n", error.what());
        return 1;
    }
}
