/*
 * Checks that settings outlast a relaunch, and that damaged or half-finished files fall back to
 * the best copy left. GetStoredSettings gives the settings of the running engine, while a
 * StoredSettings made over host.data loads the files afresh, as another launch would. Tests of
 * damage therefore write to host.data first and make the object afterwards.
 */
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
    // The key holds a string, so asking for a number gives the default.
    EXPECT_EQ(GetStoredSettings().GetInt("b", 7), 7);
    EXPECT_FALSE(GetStoredSettings().HasKey("c"));
    GetStoredSettings().DeleteAll();
    Relaunch();
    EXPECT_FALSE(GetStoredSettings().HasKey("a"));
}

/// Damage as a cut-off copy, a wiped disk block or another program might leave it.
std::string Damage(const std::string& text, int kind) {
    // Kind 0 cuts the text in half, kind 1 leaves nothing, and any other gives foreign bytes
    // before an object that is never closed.
    switch (kind) {
        case 0: return text.substr(0, text.size() / 2);
        case 1: return "";
        default: return "\x89PNG\r\n\x1a\n{\"a\": 1";
    }
}

TEST_F(StoredSettingsTest, DamagedSettingsAreSetAsideForThePreviousOnes) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        host.data.Remove(StoredSettings::PreviousName);
        // Without this the damaged file of a later round would not get the first damaged name.
        host.data.Remove(StoredSettings::DamagedName);
        {
            // Save writes a = 1. The later values are written as the object goes out of scope,
            // which makes a = 1 the previous copy.
            StoredSettings settings(host.data);
            settings.SetInt("a", 1);
            settings.Save();
            settings.SetInt("a", 2);
            settings.SetString("b", "x");
        }
        const std::string latest = host.data.Read(StoredSettings::FileName).value();
        host.data.Write(StoredSettings::FileName, Damage(latest, kind));

        {
            const StoredSettings loaded(host.data);
            EXPECT_EQ(loaded.GetInt("a"), 1);
            EXPECT_FALSE(loaded.HasKey("b"));
            EXPECT_EQ(loaded.LoadedFrom(), RotatingFile::Source::Previous);
        }
        EXPECT_EQ(host.data.Read(StoredSettings::DamagedName), Damage(latest, kind));
        // In place again after a launch that changes nothing.
        const StoredSettings again(host.data);
        EXPECT_EQ(again.GetInt("a"), 1);
        EXPECT_EQ(again.LoadedFrom(), RotatingFile::Source::Latest);
    }
}

TEST_F(StoredSettingsTest, WhenBothCopiesAreDamagedTheSettingsStartEmptyAndSaySo) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        host.data.Write(StoredSettings::FileName, Damage(R"({"a": 1, "b": "x"})", kind));
        // Runs through the kinds backwards: a halved latest meets a foreign previous, then both
        // are emptied, then the first pair is swapped.
        host.data.Write(StoredSettings::PreviousName, Damage(R"({"a": 1})", 2 - kind));
        StoredSettings settings(host.data);
        EXPECT_FALSE(settings.HasKey("a"));
        EXPECT_EQ(settings.LoadedFrom(), RotatingFile::Source::Lost);

        settings.SetInt("a", 3);
        settings.Save();
        EXPECT_EQ(StoredSettings(host.data).GetInt("a"), 3);
    }
    host.data.Remove(StoredSettings::FileName);
    host.data.Remove(StoredSettings::PreviousName);
    // With no file at all nothing was lost, so the source is None.
    EXPECT_EQ(StoredSettings(host.data).LoadedFrom(), RotatingFile::Source::None);
}

TEST_F(StoredSettingsTest, ASaveCutOffBetweenItsRenamesIsFinished) {
    // There is no latest here, as between the rename that makes it the previous copy and the one
    // that puts the new file in its place.
    host.data.Write(StoredSettings::NewName, R"({"a": 4})");
    host.data.Write(StoredSettings::PreviousName, R"({"a": 3})");
    EXPECT_EQ(StoredSettings(host.data).GetInt("a"), 4);
    EXPECT_FALSE(host.data.Exists(StoredSettings::NewName));
}

TEST_F(StoredSettingsTest, AFailedSaveIsTriedAgain) {
    host.Memory().full = true;
    GetStoredSettings().SetInt("a", 1);
    GetStoredSettings().Save();
    EXPECT_TRUE(TakeError("No space"));
    host.Memory().full = false;
    // No value is set in between, so the failed save must have left its change waiting.
    GetStoredSettings().Save();
    EXPECT_EQ(StoredSettings(host.data).GetInt("a"), 1);
}

}
}
