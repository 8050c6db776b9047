/*
 * Plays a late game on an in-memory disk that can be switched to full, and reads the Key balance
 * after a relaunch to learn which save survived.
 */
#include <gmock/gmock.h>

#include "core/save/save_file.h"
#include "drive/saves.h"

#include "drive/driver.h"

namespace quorral {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

class FullDiskTest : public testing::Test {
protected:
    void SetUp() override { drive::StartFrom(game, drive::Progress::Late); }

    int KeysAfterLaunch() {
        game.Relaunch();
        game.DismissGreetings();
        return game.State().wallet.at("Key").ToInt();
    }
    void WinKeys(const char* total) {
        game.SetCurrency(CurrencyType::Key, total);
        game.Wait(6);
    }

    drive::Driver game;
    platform::MemoryFolder& disk = game.Device().Memory();
};

TEST_F(FullDiskTest, TheGamePlaysOnKeepsTheLastSaveAndCatchesUpWhenThereIsRoom) {
    KeysAfterLaunch();
    WinKeys("201");
    disk.full = true;
    WinKeys("202");
    // 202 found no room, so the launch goes back to the 201 stored earlier.
    EXPECT_EQ(KeysAfterLaunch(), 201);

    WinKeys("203");
    disk.full = false;
    game.Wait(6);
    // Nothing but the wait has stored 203, so saving must have resumed by itself.
    game.Kill();
    EXPECT_EQ(KeysAfterLaunch(), 203);
    EXPECT_THAT(game.Errors(), Contains(HasSubstr("WriteToFile")));
    EXPECT_THAT(game.Errors(), Each(HasSubstr("No space left")));
}

TEST_F(FullDiskTest, ADamagedSaveIsSurvivedWithoutRoomForItsCopy) {
    drive::EditSave(game, "TournamentData", "/players", "3");
    disk.full = true;
    EXPECT_EQ(KeysAfterLaunch(), 140);

    disk.full = false;
    WinKeys("201");
    game.Quit();
    disk.Write(SaveFile::Name, "junk");
    disk.full = true;
    // The save file holds junk, so 201 has to come from another copy.
    EXPECT_EQ(KeysAfterLaunch(), 201);
}

}
}
