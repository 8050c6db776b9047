#include "engine/host/rotating_file.h"

#include <gmock/gmock.h>

#include "platform/headless/fakes.h"

namespace quorral {
namespace {

using testing::AnyOf;
using testing::Eq;
using Source = RotatingFile::Source;

constexpr auto Name = "file";

/// Dies after some changes, as the process would at a kill there, or runs out of room for new
/// bytes, as a full disk does, where renames still work.
class FailingFolder : public platform::MemoryFolder {
public:
    void Write(std::string_view name, std::string_view bytes) override {
        Spend();
        if (fullAfter-- <= 0) throw std::runtime_error("No space left on device");
        MemoryFolder::Write(name, bytes);
    }
    void Rename(std::string_view from, std::string_view to) override {
        Spend();
        MemoryFolder::Rename(from, to);
    }

    int killedAfter = 100;
    int fullAfter = 100;

private:
    void Spend() {
        if (killedAfter-- <= 0) throw std::runtime_error("killed");
    }
};

struct Read {
    Source source;
    std::string bytes;
};

/// Good bytes start with "v".
void CheckReadable(std::string_view bytes) {
    if (!bytes.starts_with('v')) throw std::runtime_error("not readable");
}

Read ReadFrom(DataFolder& folder) {
    std::string taken = "nothing";
    const auto reading = RotatingFile(folder, Name).Read([&](std::string_view bytes) {
        CheckReadable(bytes);
        taken = bytes;
    });
    return {reading.source, taken};
}

std::string_view Describe(Source source) {
    constexpr std::string_view Names[] = {"none", "latest", "previous", "lost"};
    return Names[static_cast<int>(source)];
}

TEST(RotatingFileTest, AKillOrAFullDiskAtAnyStepOfAWriteLeavesAReadableCopy) {
    enum class Failure { Kill, FullDisk };
    for (const bool overDamage : {false, true}) {
        for (const Failure failure : {Failure::Kill, Failure::FullDisk}) {
            for (int step = 0; step < 4; ++step) {
                SCOPED_TRACE(testing::Message()
                             << (overDamage ? "over a damaged file, " : "")
                             << (failure == Failure::Kill ? "killed" : "full disk") << " at step "
                             << step);
                FailingFolder folder;
                RotatingFile(folder, Name).Write("v1");
                RotatingFile(folder, Name).Write("v2");
                if (overDamage) folder.Write(Name, "damaged");
                const std::string survivor = overDamage ? "v1" : "v2";

                RotatingFile file(folder, Name);
                EXPECT_EQ(ReadFrom(folder).bytes, survivor);
                file.Read(CheckReadable);
                (failure == Failure::Kill ? folder.killedAfter : folder.fullAfter) = step;
                try {
                    file.Write("v3");
                } catch (const std::exception&) {
                }
                folder.killedAfter = folder.fullAfter = 100;

                const Read read = ReadFrom(folder);
                EXPECT_THAT(read.bytes, AnyOf(Eq(survivor), Eq("v3")));
                EXPECT_EQ(read.source,
                          overDamage && read.bytes == survivor ? Source::Previous : Source::Latest);
                if (read.bytes == "v3") {
                    EXPECT_EQ(folder.Read("file.previous"), survivor);
                    EXPECT_EQ(folder.Read("file.damaged"),
                              overDamage ? std::optional<std::string>("damaged") : std::nullopt);
                }
            }
        }
    }
}

TEST(RotatingFileTest, ReadsTheBestCopyThatEachFolderHolds) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        Source source;
        std::string bytes;
    };
    const Case cases[] = {
        {"nothing", {}, Source::None, "nothing"},
        {"the latest", {{"file", "v2"}, {"file.previous", "v1"}}, Source::Latest, "v2"},
        {"an unfinished write", {{"file", "v2"}, {"file.new", "v3"}}, Source::Latest, "v2"},
        {"a write cut off between its renames",
         {{"file.new", "v3"}, {"file.previous", "v2"}},
         Source::Latest,
         "v3"},
        {"a deleted latest", {{"file.previous", "v1"}}, Source::Previous, "v1"},
        {"an older recovery cut off after setting the damaged file aside",
         {{"file.damaged", "junk"}, {"file.previous", "v1"}},
         Source::Previous,
         "v1"},
        {"a damaged latest", {{"file", "junk"}, {"file.previous", "v1"}}, Source::Previous, "v1"},
        {"no good copy", {{"file", "junk"}, {"file.previous", "bad"}}, Source::Lost, "nothing"},
        {"a damaged previous alone", {{"file.previous", "bad"}}, Source::Lost, "nothing"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        platform::MemoryFolder folder;
        for (const auto& [name, bytes] : test.files) folder.Write(name, bytes);
        const Read read = ReadFrom(folder);
        EXPECT_EQ(Describe(read.source), Describe(test.source));
        EXPECT_EQ(read.bytes, test.bytes);
        RotatingFile file(folder, Name);
        file.Read(CheckReadable);
        file.Write("v4");
        EXPECT_EQ(ReadFrom(folder).bytes, "v4");
        if (test.source == Source::Previous) {
            EXPECT_EQ(folder.Read("file.previous"), test.bytes) << "the readable copy is kept";
        }
    }
}

TEST(RotatingFileTest, DamagedCopiesAreKeptUnderFreeNames) {
    platform::MemoryFolder folder;
    RotatingFile(folder, Name).Write("v1");
    RotatingFile(folder, Name).Write("v2");
    for (const char* damage : {"first", "second"}) {
        folder.Write(Name, damage);
        RotatingFile file(folder, Name);
        file.Read(CheckReadable);
        if (damage == std::string_view("second")) {
            EXPECT_EQ(file.KeepCopy(), "file.damaged3") << "the damaged file has its name";
            EXPECT_EQ(folder.Read("file.damaged3"), "v1") << "a copy of what was read";
        }
        file.Write("v3");
    }
    EXPECT_EQ(folder.Read("file.damaged"), "first");
    EXPECT_EQ(folder.Read("file.damaged2"), "second");
}

}
}
