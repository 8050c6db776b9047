#include "engine/host/stored_settings.h"

#include "support/engine_test.h"

namespace quorral {
namespace {

using StoredSettingsTest = EngineTest;

TEST_F(StoredSettingsTest, OutlastTheRunWithoutBeingSaved) {
    GetStoredSettings().SetInt("a", -3);
    GetStoredSettings().SetString("b", "щ");
    GetStoredSettings().SetInt("c", 1);
    GetStoredSettings().DeleteKey("c");
    Relaunch();
    EXPECT_EQ(GetStoredSettings().GetInt("a"), -3);
    EXPECT_EQ(GetStoredSettings().GetString("b"), "щ");
    EXPECT_EQ(GetStoredSettings().GetInt("b", 7), 7);
    EXPECT_FALSE(GetStoredSettings().HasKey("c"));
    GetStoredSettings().DeleteAll();
    Relaunch();
    EXPECT_FALSE(GetStoredSettings().HasKey("a"));
}

TEST_F(StoredSettingsTest, ADamagedFileIsSetAside) {
    host.data.Write(StoredSettings::FileName, R"({"a": 1, "b)");
    EXPECT_FALSE(StoredSettings(host.data).HasKey("a"));
    EXPECT_EQ(host.data.Read("settings.json.damaged"), R"({"a": 1, "b)");
}

TEST_F(StoredSettingsTest, AFailedSaveIsTriedAgain) {
    host.Memory().full = true;
    GetStoredSettings().SetInt("a", 1);
    GetStoredSettings().Save();
    EXPECT_TRUE(TakeError("No space"));
    host.Memory().full = false;
    GetStoredSettings().Save();
    EXPECT_EQ(StoredSettings(host.data).GetInt("a"), 1);
}

}
}
