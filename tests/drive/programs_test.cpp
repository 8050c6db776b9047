// The game's own program, started as a player would start it.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/files/disk_folder.h"
#include "support/temporary_folder.h"

namespace quorral {
namespace {

using testing::HasSubstr;

class GameProgramTest : public testing::Test {
protected:
    /// `{game}` in the script starts it without a display, from another working directory.
    int Run(std::string_view script) {
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string game = fmt::format(
            "'{}/quorral' --data-dir data --time-server http://127.0.0.1:9/", build.string());
        // The parentheses make the console file receive the output of the whole script, and the
        // status returned is that of its last command. Literal braces in a script must be doubled,
        // as it passes through fmt.
        const std::string command = fmt::format(
            "cd '{}' && unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export "
            "no_proxy='*' "
            "ALSOFT_DRIVERS=none && ({}) >console 2>&1",
            folder.path, fmt::format(fmt::runtime(script), fmt::arg("game", game)));
        const int status = std::system(command.c_str());
        console = platform::ReadWholeFile(folder.path + "/console").value();
        return WEXITSTATUS(status);
    }

    // A refusal exits with a failure, prints exactly one line and leaves no log file.
    void ExpectRefusal(std::string_view script, const std::string& reason) {
        EXPECT_NE(Run(script), 0) << script;
        EXPECT_THAT(console, HasSubstr(reason));
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
        EXPECT_FALSE(std::filesystem::exists(folder.path + "/data/quorral.log"));
    }

    TemporaryFolder folder;
    std::string console;
};

// The steps share one folder, so their order matters: touch puts a file where the data folder
// belongs, and rm clears it away. None has a display, so the other reasons also show which checks
// come before that one.
TEST_F(GameProgramTest, RefusesToStartInOneClearLine) {
    ExpectRefusal("{game} --colour", "--colour");
    ExpectRefusal("{game} --size 540", "--size");
    ExpectRefusal("{game} --language xx", "--language");
    ExpectRefusal("touch data; {game}", "Cannot write to the data folder");
    ExpectRefusal("rm data; {game}", "no display");
    // Holds the data folder as a running copy would, until the test ends.
    const platform::DiskFolder otherCopy(folder.path + "/data");
    ExpectRefusal("{game}", "Another copy");
}

TEST_F(GameProgramTest, PlaysWithoutASoundDeviceAndQuitsInOrderOnSigterm) {
    // The loop waits for Starting in the log but ends if the process dies. wait returns the game's
    // own status; being killed by SIGTERM would give 143, not 0.
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen {game} & "
                  "while kill -0 $! && ! grep -qs Starting data/quorral.log; do sleep 0.1; done; "
                  "sleep 0.5; kill $!; wait $!"),
              0)
        << console;
    EXPECT_THAT(platform::ReadWholeFile(folder.path + "/data/quorral.log").value_or(""),
                HasSubstr("playing silently"));
}

}
}
