/*
 * Checks that a save survives damage, interrupted writes, a killed process and a full disk.
 * SaveFile handles a whole save in a folder: the current one is data, the one before it
 * data.previous, and bytes that cannot be loaded are set aside as data.damaged. DataSaveSystem
 * saves and restores live objects. Load and Store make a new SaveFile for each call, so nothing
 * but the folder carries over between them.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/save/save_file.h"
#include "core/wallet/wallet.h"
#include "engine/base/random.h"
#include "platform/files/disk_folder.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

DataStorage Holding(int number) {
    return {{SavedObject::Of(number)}};
}

/// 0 for a fresh start.
int Load(DataFolder& folder) {
    const DataStorage storage = SaveFile(folder).Read();
    return storage.containers.empty() ? 0 : storage.containers[0].As<int>();
}

void Store(DataFolder& folder, int number) {
    SaveFile(folder).Write(Holding(number), 1);
}

/// Stops working after some changes, as if the process had died there.
class DyingFolder : public platform::MemoryFolder {
public:
    void Write(std::string_view name, std::string_view bytes) override {
        // Counted before the change is made, so a change that is cut off leaves the folder
        // untouched.
        Spend();
        MemoryFolder::Write(name, bytes);
    }
    void Rename(std::string_view from, std::string_view to) override {
        Spend();
        MemoryFolder::Rename(from, to);
    }

    int changesLeft = 100;

private:
    void Spend() {
        // With n changes left, n pass and the rest throw until the count is set again.
        if (changesLeft-- <= 0) throw std::runtime_error("cut off");
    }
};

using SaveTest = EngineTest;

TEST_F(SaveTest, AnyDamageLoadsThePreviousSaveAndKeepsTheFile) {
    const std::string good = EncodeSave(Holding(2));
    std::vector<std::string> damaged;
    std::string noise;
    // Every position gives three cases: the save cut off there, one bit flipped in that byte, and
    // random bytes one longer than before.
    for (std::size_t at = 0; at < good.size(); ++at) {
        damaged.push_back(good.substr(0, at));
        damaged.emplace_back(good)[at] ^= static_cast<char>(1 << at % 8);
        damaged.push_back(noise += static_cast<char>(Random().Range(0, 256)));
    }
    // Encoded properly but 99 lists deep, so it is refused for its depth and not for broken bytes.
    const auto tooDeep = nlohmann::ordered_json::parse(std::string(99, '[') + std::string(99, ']'));
    damaged.push_back(EncodeSave({{{"int", Document(tooDeep)}}}));

    for (const std::string& bytes : damaged) {
        platform::MemoryFolder folder;
        Store(folder, 1);
        Store(folder, 2);
        folder.Write("data", bytes);
        ASSERT_EQ(Load(folder), 1);
        ASSERT_EQ(Load(folder), 1) << "also when nothing was saved in between";
        SaveFile file(folder);
        file.Read();
        file.Write(Holding(3), 1);
        ASSERT_EQ(folder.Read("data.damaged"), bytes);
        // The new save must not push the damaged bytes over the good previous one.
        ASSERT_EQ(folder.Read("data.previous"), EncodeSave(Holding(1)));
    }
    EXPECT_TRUE(WasLogged("the previous save is loaded"));
}

TEST_F(SaveTest, WithoutAGoodSaveTheGameStartsFresh) {
    host.data.Write("data.damaged", "earlier");
    host.data.Write("data.previous", "bad");
    host.data.Write("data", "worse");
    SaveFile file(host.data);
    EXPECT_TRUE(file.Read().containers.empty());
    EXPECT_TRUE(WasLogged("starts fresh"));
    file.Write(Holding(1), 1);
    // The name data.damaged was taken, so a numbered one is used and the earlier copy stays.
    EXPECT_EQ(host.data.Read("data.damaged2"), "worse");
}

TEST_F(SaveTest, AWriteOrARecoveryCutOffAtAnyStepLosesNothing) {
    for (int steps = 0; steps < 3; ++steps) {
        DyingFolder folder;
        Store(folder, 1);
        folder.changesLeft = steps;
        Store(folder, 2);
        folder.changesLeft = 100;
        const int survivor = Load(folder);
        // With no change allowed, 1 remains; once one change has passed, the bytes of 2 are in the
        // folder, and Load finds them although the write did not finish.
        EXPECT_EQ(survivor, steps == 0 ? 1 : 2) << "a save whose bytes were written is loaded";

        // A launch that loads the save and saves again.
        SaveFile launch(folder);
        launch.Read();
        launch.Write(Holding(3), 1);
        // The launch left the survivor as the previous save, so ruined data forces a recovery,
        // which is then cut off as well.
        folder.Write("data", "junk");
        folder.changesLeft = steps;
        EXPECT_EQ(Load(folder), survivor);
        folder.changesLeft = 100;
        EXPECT_EQ(Load(folder), survivor);
        EXPECT_TRUE(TakeError("cut off"));
    }
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesAGoodSave) {
    const std::string path = fmt::format("{}quorral-save-{}", testing::TempDir(), getpid());
    platform::DiskFolder folder(path);
    Store(folder, 1);
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        while (writer == 0) Store(folder, 2);
        // The delay grows from 0 to 4800 microseconds, so the kill falls at different points of
        // the child's endless saving.
        usleep(200 * round);
        kill(writer, SIGKILL);
        // The writer must be gone before the folder is read.
        waitpid(writer, nullptr, 0);
        EXPECT_NE(Load(folder), 0);
    }
    EXPECT_FALSE(WasLogged("damaged"));
    std::filesystem::remove_all(path);
}

TEST_F(SaveTest, TheLatestStateReachesTheDiskAfterFailedAndOverlappingWrites) {
    host.settings.deterministic = false;
    Relaunch();
    QuorralWallet wallet;
    DataSaveSystem saveSystem;
    saveSystem.AddSaveContainer(wallet);
    const auto save = [&](int keys) {
        wallet.SetCurrency(CurrencyType::Key, keys);
        saveSystem.Save();
    };
    const auto keysOnDisk = [&] {
        // Waiting and frames alternate so that overlapping saves can finish; a new DataSaveSystem
        // then reads the folder instead of the live wallet.
        for (int round = 0; round < 3; ++round) {
            WaitForWorkers();
            RunFrames();
        }
        DataSaveSystem reader;
        reader.Load();
        return reader.GetDataSaveContainer<QuorralWallet>().value().GetCurrency(CurrencyType::Key);
    };

    save(1);
    save(2);
    EXPECT_EQ(keysOnDisk(), 2);
    host.Memory().full = true;
    save(3);
    EXPECT_EQ(keysOnDisk(), 2);
    EXPECT_TRUE(TakeError("WriteToFile"));
    host.Memory().full = false;
    save(4);
    wallet.SetCurrency(CurrencyType::Key, 5);
    // The save of 4 may still be under way and must not land after this one.
    saveSystem.SaveNow();
    EXPECT_EQ(keysOnDisk(), 5);
}

TEST_F(SaveTest, AnObjectThatNoLongerFitsStartsFreshByItselfAndTheFileIsKeptOnce) {
    // Both objects are well-formed JSON that does not fit their type, so the file itself decodes
    // and the 7 beside them still loads.
    const SavedObject misfit{"QuorralWallet", Document::Parse(R"({"_wallet": 3})")};
    const SavedObject misfitList{"List<int>", Document::Parse(R"({"not": "a list"})")};
    host.data.Write("data", EncodeSave({{misfit, misfitList, SavedObject::Of(7)}}));
    DataSaveSystem saveSystem;
    saveSystem.Load();
    EXPECT_FALSE(saveSystem.GetDataSaveContainer<QuorralWallet>());
    EXPECT_EQ(saveSystem.GetDataSaveContainer<int>(), 7);
    EXPECT_EQ(host.data.Read("data.damaged"), host.data.Read("data"));
    // Asked for again, of another object, and by the start-up itself: the same bytes.
    EXPECT_FALSE(saveSystem.GetDataSaveContainer<QuorralWallet>());
    EXPECT_FALSE(saveSystem.GetDataSaveContainer<std::vector<int>>());
    EXPECT_EQ(saveSystem.KeepCopy(), "data.damaged");
    EXPECT_FALSE(host.data.Exists("data.damaged2"));
}

}
}
