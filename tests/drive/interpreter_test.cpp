/*
 * Plays script commands to an Interpreter that drives the game on a simulated device, checking
 * whether each succeeds and what it answers. Time advances through the commands, so exact dates
 * can be expected. A callback keeps the latest line of output in `answer`, which a later command
 * may overwrite.
 */
#include "drive/interpreter.h"

#include <gmock/gmock.h>

#include <fstream>

#include "drive/driver.h"
#include "engine/scene/template.h"
#include "support/temporary_folder.h"

namespace quorral::drive {
namespace {

using testing::HasSubstr;

// `buy` occurs under two parents, so a path tells them apart; `row` occurs twice under one parent
// and needs a number. `cover` lies over `covered` and takes its taps. `bought` shows while the
// toggle is on.
constexpr auto Scene = R"xml(<Node anchor="stretch">
  <Node name="covered" size="200 200"><Button/></Node>
  <Node name="cover" size="400 400"><TouchArea/></Node>
  <Node name="left" pos="-300 600">
    <Node name="buy" size="200 200"><Toggle whenOn="bought"/>
      <Node size="200 80"><Label text="Pay 5"/></Node>
    </Node>
  </Node>
  <Node name="right" pos="300 600"><Node name="buy" size="200 200"><Button/></Node></Node>
  <Node name="row" pos="-300 -600" size="200 200"><Button/></Node>
  <Node name="row" pos="300 -600" size="200 200"><Button/></Node>
  <Node name="bought" size="400 80"><Label text="Level 2"/></Node>
</Node>)xml";

class InterpreterTest : public testing::Test {
protected:
    /// Puts a small scene in the game's place.
    void UseScene() {
        Template::Define("Scenes/Loading", Scene);
        driver.RunFrames(2);
    }

    /// Each command either succeeds, or fails with the text given for it.
    void Play(std::initializer_list<std::pair<std::string, std::string>> steps) {
        for (const auto& [command, failure] : steps) {
            EXPECT_EQ(interpreter.RunLine(command), failure.empty()) << command << ": " << answer;
            EXPECT_THAT(answer, HasSubstr(failure));
        }
    }

    Driver driver;
    std::string answer;
    Interpreter interpreter{driver, [this](const std::string& line) { answer = line; }};
};

// The toggle starts off. Tapping left/buy turns it on and tapping its label turns it off, so the
// wait for Level 2 runs out; the hold turns it on and the loop off again. Scene units are halved
// around the centre (270, 480): left/buy at (-300, 600) is (120, 180) on screen, and the second
// row at (300, -600) is (420, 780).
TEST_F(InterpreterTest, TapsOnlyWhatAFingerCouldReach) {
    UseScene();
    Play({{"tap covered", "No finger can reach"},
          {"tap? covered", ""},
          {"tap buy", "could be any of"},
          {"expect no-text Level", ""},
          {"tap left/buy", ""},
          {"expect text Level 2", ""},
          {"tap text=Pay 5", ""},
          {"until text \"Level 2\" 0.5", "Not so after 0.5 s"},
          {"hold 120 180 1", ""},
          {"while text Level; tap left/buy", ""},
          {"expect no-text Level", ""},
          {"see", ""}});
    EXPECT_THAT(answer, HasSubstr(R"({"name":"Loading/row#2","x":420.0,"y":780.0,"text":""})"));
}

// The repeat covers both commands on its line: 3 * (20 - 10) = 30 seconds. From 13:00:00 on 5
// March, a day more gives 13:00:30 on the 6th.
TEST_F(InterpreterTest, TheClockMovesWithFramesAndByHand) {
    UseScene();
    Play({{"repeat 3 wait 20; clock -10", ""},
          {"clock +86400", ""},
          {"expect now == 2027-03-06T13:00:30", ""},
          {"until now > 2027-03-06T13:00:31 5", ""},
          {"expect wallet.Money > -1", "no such value"}});
}

// Device clock, world time and time since boot run separately. After the sleep the world is at
// 13:00 GMT on 6 March, shown as 14:00 in the new zone; the device, an hour behind, catches up
// through clock +3600. The skew puts the server's date three days back.
TEST_F(InterpreterTest, TheWorldKeepsItsTimeWhateverIsDoneToTheDevice) {
    const auto serverDate = [&] { return driver.Device().network.Get("time")->headers.at("date"); };
    UseScene();
    Play({{"clock -3600", ""},
          {"expect now == 2027-03-05T12:00:00", ""},
          {"expect world == 2027-03-05T13:00:00", ""}});
    EXPECT_EQ(serverDate(), "Fri, 05 Mar 2027 13:00:00 GMT");

    // Between a quit and a relaunch the device's clocks go on, and can be changed.
    Play({{"quit", ""},
          {"sleep 86400", ""},
          {"sleep -1", "out of range"},
          {"zone +3600", ""},
          {"clock +3600", ""},
          {"expect now == 2027-03-06T14:00:00", ""},
          {"expect world == 2027-03-06T14:00:00", ""},
          {"expect sinceBoot == 86400", ""},
          {"network skew", ""}});
    EXPECT_EQ(serverDate(), "Wed, 03 Mar 2027 13:00:00 GMT");

    // A reboot stops the game and starts sinceBoot again from 0, while world time keeps the 2
    // seconds waited. sinceBoot is in whole seconds, so 1.5 gives 1.
    Play({{"relaunch", ""},
          {"wait 2", ""},
          {"reboot", ""},
          {"expect running == false", ""},
          {"expect sinceBoot == 0", ""},
          {"expect boot == boot-2", ""},
          {"expect world == 2027-03-06T14:00:02", ""},
          {"relaunch", ""},
          {"wait 1.5", ""},
          {"expect sinceBoot == 1", ""}});
}

// A mistake in a command is reported in its answer and must not count as an error of the game.
// After quit, wait fails, but `running` can still be asked for.
TEST_F(InterpreterTest, BadCommandsFailWithoutAnErrorInTheLog) {
    UseScene();
    Play({{"dance", "Unknown command"},
          {"wait", "missing"},
          {"wait -1", "out of range"},
          {"wait 1 2", "too many"},
          {"press 1 nan", "not a number"},
          {"network maybe", "choices"},
          {"resize 0x0", "540x960"},
          {"language xx", "No such language"},
          {"expect nonsense", "no condition"},
          {"shot /no/such/folder.png", "Cannot write"},
          {"quit", ""},
          {"wait 1", "has quit"},
          {"expect running == false", ""}});
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// 10^30 exceeds the row of nines by 1, a difference that a double would lose. The failed 1/0 must
// leave the amount alone.
TEST_F(InterpreterTest, AmountsCompareAsNumbersAndSurviveARelaunch) {
    driver.Device().assets.Put("templates/Scenes/MainTest.xml", "<Node/>");
    Play({{"skip-intro", ""},
          {"until scene MainTest", ""},
          {"set Money 10^30", ""},
          {"set Money 1/0", "error"},
          {"relaunch", ""},
          {"until wallet.Money > 999999999999999999999999999999", ""},
          {"expect tutorials.start_tutorial == null", ""},
          {"expect errors == 0", ""}});
}

TEST_F(InterpreterTest, AScriptStopsAtItsFirstFailureAndNamesTheIncludedLine) {
    UseScene();
    const TemporaryFolder folder;
    std::ofstream(folder.path + "/main") << "# comment\n\ninclude steps\nquit\n";
    std::ofstream(folder.path + "/steps") << "wait 0\nexpect window Shop\n";
    std::ofstream(folder.path + "/loop") << "include loop\n";
    EXPECT_FALSE(interpreter.RunFile(folder.path + "/main"));
    EXPECT_THAT(answer, testing::AllOf(HasSubstr("steps:2"), HasSubstr("main:3")));
    EXPECT_TRUE(driver.IsRunning());
    EXPECT_FALSE(interpreter.RunFile(folder.path + "/loop"));
}

}
}
