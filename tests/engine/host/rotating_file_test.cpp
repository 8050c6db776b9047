/*
 * Drives RotatingFile over folders in memory and checks that a readable copy outlasts kills, full
 * disks, damage and bad blocks. A write goes through file.new and renames, which leave the earlier
 * bytes in file.previous; a damaged latest is set aside under file.damaged or a numbered name
 * after it. ReadFrom makes a new RotatingFile for its read, as a new launch would, while tests
 * hold on to one object where its memory of earlier calls matters. A read may itself change the
 * folder, so the order of reads, writes and failures is part of what is checked.
 */
#include "engine/host/rotating_file.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include "platform/headless/fakes.h"

namespace quorral {
namespace {

using testing::AnyOf;
using testing::Eq;
using Source = RotatingFile::Source;

constexpr auto Name = "file";

/// Bytes that the disk cannot give back, as after a bad block: reading them fails, but not as
/// damage would.
constexpr auto Unreadable = "<a bad block>";

/// Dies after some changes, as the process would at a kill there, or runs out of room for new
/// bytes, as a full disk does, where renames still work.
class FailingFolder : public platform::MemoryFolder {
public:
    std::optional<std::string> Read(std::string_view name) const override {
        auto bytes = MemoryFolder::Read(name);
        // Comes from the folder and not from the reader's check, so a failing disk can be told
        // apart from damaged bytes.
        if (bytes == Unreadable) throw std::runtime_error("Input/output error");
        return bytes;
    }
    // Asks Bytes and not Read, so that a file with unreadable bytes exists instead of throwing.
    bool Exists(std::string_view name) const override { return Bytes(name).has_value(); }
    /// Whatever the disk holds.
    std::optional<std::string> Bytes(std::string_view name) const {
        return MemoryFolder::Read(name);
    }
    void Write(std::string_view name, std::string_view bytes) override {
        // The kill is counted before anything changes, so a killed write leaves none of its bytes
        // behind.
        Spend();
        if (fullAfter-- <= 0) throw std::runtime_error("No space left on device");
        MemoryFolder::Write(name, bytes);
    }
    void Rename(std::string_view from, std::string_view to) override {
        Spend();
        MemoryFolder::Rename(from, to);
    }

    // Changes still allowed before the kill. With 2, two writes or renames pass and the third
    // throws, as does each later one until the count is set again.
    int killedAfter = 100;
    // Writes still allowed before the disk is full; renames do not use it up.
    int fullAfter = 100;

private:
    void Spend() {
        if (killedAfter-- <= 0) throw std::runtime_error("killed");
    }
};

// What one read gave: the copy it came from and the bytes that passed the check.
struct Read {
    Source source;
    std::string bytes;
};

/// Good bytes start with "v".
void CheckReadable(std::string_view bytes) {
    // Throwing is how a reader says that bytes are damaged, which sends RotatingFile on to another
    // copy.
    if (!bytes.starts_with('v')) throw std::runtime_error("not readable");
}

Read ReadFrom(DataFolder& folder) {
    std::string taken = "nothing";
    const auto reading = RotatingFile(folder, Name).Read([&](std::string_view bytes) {
        // Must come before the assignment, so that refused bytes never reach taken. It stays
        // "nothing" when no copy passes.
        CheckReadable(bytes);
        taken = bytes;
    });
    return {reading.source, taken};
}

/// Every name that a copy of the file can have.
std::vector<std::string> AllNames() {
    std::vector<std::string> names = {"file", "file.new", "file.previous", "file.damaged"};
    // The first damaged copy has no number, so counting from 2 to 9 makes nine damaged names in
    // all.
    for (int number = 2; number <= 9; ++number)
        names.push_back(fmt::format("file.damaged{}", number));
    return names;
}

std::string_view Describe(Source source) {
    constexpr std::string_view Names[] = {"none", "latest", "previous", "lost"};
    // The enumerator's value is the index, so these words must stand in the order of Source's
    // enumerators.
    return Names[static_cast<int>(source)];
}

// Runs four starting states against two kinds of failure at five steps each, 40 runs in all, and
// after each reads the folder as the next launch would.
TEST(RotatingFileTest, AKillOrAFullDiskAtAnyStepOfAWriteLeavesAReadableCopy) {
    enum class Failure { Kill, FullDisk };
    enum class Over {
        AGoodFile,
        ADamagedFile,
        ADamagedFileBesideACompleteWrite,
        AGoodFileBesideACompleteWrite
    };
    for (const Over over :
         {Over::AGoodFile, Over::ADamagedFile, Over::ADamagedFileBesideACompleteWrite,
          Over::AGoodFileBesideACompleteWrite}) {
        for (const Failure failure : {Failure::Kill, Failure::FullDisk}) {
            for (int step = 0; step < 5; ++step) {
                constexpr const char* Overs[] = {"a good file", "a damaged file",
                                                 "a damaged file beside a complete write",
                                                 "a good file beside a complete write"};
                SCOPED_TRACE(testing::Message()
                             << "over " << Overs[static_cast<int>(over)] << ", "
                             << (failure == Failure::Kill ? "killed" : "full disk") << " at step "
                             << step);
                FailingFolder folder;
                // The two writes make v2 the latest and v1 the previous copy.
                RotatingFile(folder, Name).Write("v1");
                RotatingFile(folder, Name).Write("v2");
                const bool damaged =
                    over == Over::ADamagedFile || over == Over::ADamagedFileBesideACompleteWrite;
                if (damaged) folder.Write(Name, "damaged");
                if (over == Over::ADamagedFileBesideACompleteWrite ||
                    over == Over::AGoodFileBesideACompleteWrite) {
                    // A write that is cut off before its renames leaves such a complete file.new.
                    folder.Write("file.new", "v3");
                }
                // What must be found before the failing write: the complete write if there is one,
                // else the good latest, else the previous copy.
                const std::string survivor = over == Over::AGoodFile      ? "v2"
                                             : over == Over::ADamagedFile ? "v1"
                                                                          : "v3";

                RotatingFile file(folder, Name);
                // Another object reads first, so file then meets the folder as that read left it.
                EXPECT_EQ(ReadFrom(folder).bytes, survivor);
                file.Read(CheckReadable);
                (failure == Failure::Kill ? folder.killedAfter : folder.fullAfter) = step;
                // A step that lies beyond the last change of the write never strikes, so the write
                // may also succeed.
                try {
                    file.Write("v4");
                } catch (const std::exception&) {
                }
                // The next launch has a working disk again, and its read may need to rename files.
                folder.killedAfter = folder.fullAfter = 100;

                const Read read = ReadFrom(folder);
                EXPECT_THAT(read.bytes, AnyOf(Eq(survivor), Eq("v4")));
                EXPECT_NE(Describe(read.source), Describe(Source::Lost));
                if (read.bytes == "v4") {
                    EXPECT_EQ(Describe(read.source), Describe(Source::Latest));
                    // Cut off before its renames, the write leaves the survivor in place as the
                    // latest, with v4 in file.new. Once the renames are done, the survivor is
                    // file.previous. Either way the newer bytes have not cost the older ones.
                    EXPECT_THAT(survivor,
                                AnyOf(Eq(folder.Bytes("file.previous")), Eq(folder.Bytes(Name))))
                        << "as the previous copy, or as the latest beside the newer bytes";
                }
                if (damaged) {
                    EXPECT_THAT("damaged",
                                AnyOf(Eq(folder.Read(Name)), Eq(folder.Read("file.damaged"))))
                        << "the damaged file is kept";
                }
            }
        }
    }
}

// Each folder is read by a fresh object, then read by a second one that also keeps a copy and
// writes twice. The checks in between follow which name holds which bytes.
TEST(RotatingFileTest, ReadsTheNewestReadableCopyThatEachFolderHoldsAndKeepsIt) {
    /// Those files, and every damaged name taken.
    const auto besideNineDamaged = [](std::map<std::string, std::string> files) {
        for (const std::string& name : AllNames()) {
            // With "old" under all nine names, there is no free one left for setting a damaged
            // file aside.
            if (name.starts_with("file.damaged")) files[name] = "old";
        }
        return files;
    };

    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        Source source;
        std::string bytes;
        /// The previous copy once a write has followed the read.
        std::optional<std::string> previous;
    };
    // A complete file.new is newer than file, so v3 wins over v2, while a damaged one is passed
    // over. Lost means that there were copies but none was readable. None stands for an empty
    // folder and also, through the default that the loop gives to read, for a read that threw.
    const Case cases[] = {
        {"nothing", {}, Source::None, "nothing", std::nullopt},
        {"the latest", {{"file", "v2"}, {"file.previous", "v1"}}, Source::Latest, "v2", "v2"},
        {"a write cut off before its renames",
         {{"file", "v2"}, {"file.new", "v3"}},
         Source::Latest,
         "v3",
         "v3"},
        {"a damaged write beside the latest",
         {{"file", "v2"}, {"file.new", "junk"}, {"file.previous", "v1"}},
         Source::Latest,
         "v2",
         "v2"},
        {"bytes that the disk cannot give back beside the latest",
         {{"file", "v2"}, {"file.new", Unreadable}, {"file.previous", "v1"}},
         Source::Latest,
         "v2",
         "v2"},
        {"a write cut off between its renames",
         {{"file.new", "v3"}, {"file.previous", "v2"}},
         Source::Latest,
         "v3",
         "v3"},
        {"a complete write beside a damaged latest, as a recovery cut off after its write leaves",
         {{"file", "junk"}, {"file.new", "v3"}, {"file.previous", "v1"}},
         Source::Latest,
         "v3",
         "v3"},
        {"a deleted latest", {{"file.previous", "v1"}}, Source::Previous, "v1", "v1"},
        {"an older recovery cut off after setting the damaged file aside",
         {{"file.damaged", "junk"}, {"file.previous", "v1"}},
         Source::Previous,
         "v1",
         "v1"},
        {"a damaged latest",
         {{"file", "junk"}, {"file.previous", "v1"}},
         Source::Previous,
         "v1",
         "v1"},
        {"a latest that the disk cannot give back",
         {{"file", Unreadable}, {"file.previous", "v1"}},
         Source::Previous,
         "v1",
         "v1"},
        {"a damaged latest beside nine damaged copies",
         besideNineDamaged({{"file", "junk"}, {"file.previous", "v1"}}), Source::Previous, "v1",
         "v1"},
        {"a damaged latest beside a complete write and nine damaged copies",
         besideNineDamaged({{"file", "junk"}, {"file.new", "v3"}, {"file.previous", "v1"}}),
         Source::Latest, "v3", "v3"},
        {"a latest that the disk cannot give back beside nine damaged copies",
         besideNineDamaged({{"file", Unreadable}, {"file.previous", "v1"}}), Source::Previous, "v1",
         "v1"},
        {"a latest that the disk cannot give back beside a complete write and nine damaged copies",
         besideNineDamaged({{"file", Unreadable}, {"file.new", "v3"}, {"file.previous", "v1"}}),
         Source::Latest, "v3", "v3"},
        {"a latest that the disk gives back again, beside the writes of the launch that could not "
         "read it and nine damaged copies",
         besideNineDamaged({{"file", "v2"}, {"file.new", "v4"}, {"file.previous", "v3"}}),
         Source::Latest, "v4", "v4"},
        {"a latest that the disk cannot give back, with no other copy",
         {{"file", Unreadable}},
         Source::None,
         "the disk failed",
         std::nullopt},
        {"a latest that the disk cannot give back and a damaged previous, beside nine damaged "
         "copies",
         besideNineDamaged({{"file", Unreadable}, {"file.previous", "bad"}}), Source::None,
         "the disk failed", "bad"},
        {"no good copy",
         {{"file", "junk"}, {"file.previous", "bad"}},
         Source::Lost,
         "nothing",
         "bad"},
        {"a damaged previous alone", {{"file.previous", "bad"}}, Source::Lost, "nothing", "bad"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FailingFolder folder;
        for (const auto& [name, bytes] : test.files) folder.Write(name, bytes);
        // Stays as it is when ReadFrom throws, which is what the rows with "the disk failed"
        // expect.
        Read read{Source::None, "the disk failed"};
        try {
            read = ReadFrom(folder);
        } catch (const std::exception& error) {
            // Only the disk's own error may come out of a read; damage is told through the source
            // instead.
            EXPECT_STREQ(error.what(), "Input/output error");
        }
        EXPECT_EQ(Describe(read.source), Describe(test.source));
        EXPECT_EQ(read.bytes, test.bytes);

        // The owner goes on whatever the read did, as the settings do.
        RotatingFile file(folder, Name);
        // If the read throws, this keeps its defaults, and the check of keptAs is passed over.
        RotatingFile::Reading reading;
        try {
            reading = file.Read(CheckReadable);
        } catch (const std::exception&) {
        }
        std::string kept;
        if (read.bytes == "the disk failed") {
            EXPECT_ANY_THROW(kept = file.KeepCopy()) << "there is nothing that it could copy";
        } else {
            EXPECT_NO_THROW(kept = file.KeepCopy());
        }
        EXPECT_NO_THROW(file.Write("v4"));
        EXPECT_EQ(ReadFrom(folder).bytes, "v4");
        // A damaged latest must not push out a good previous copy: with junk beside v1, writing v4
        // leaves v1 here. Where no copy was readable, the previous file stays as it was, as "bad"
        // does.
        EXPECT_EQ(folder.Bytes("file.previous"), test.previous)
            << "the newest readable copy is kept";
        if (!kept.empty() && test.bytes.starts_with('v')) {
            // Looked at only after the write, which must not have reused the name of the copy.
            EXPECT_EQ(folder.Bytes(kept), test.bytes) << "the copy of what was read stays";
        }
        if (!reading.keptAs.empty()) {
            // A folder without a latest would make at throw, so keptAs may be set only where there
            // was a file to set aside.
            EXPECT_EQ(folder.Bytes(reading.keptAs), test.files.at("file"))
                << "the latest that could not be read is set aside";
        }
        for (const auto& [name, bytes] : test.files) {
            if (name.starts_with("file.damaged")) {
                EXPECT_EQ(folder.Bytes(name), bytes) << "an earlier copy stays";
            }
        }

        // A second write shows that the first left the folder in working order: v4 moves to
        // file.previous and v5 is the newest.
        EXPECT_NO_THROW(file.Write("v5"));
        EXPECT_EQ(ReadFrom(folder).bytes, "v5");
        EXPECT_EQ(folder.Bytes("file.previous"), "v4") << "the write before is the previous copy";
        if (std::ranges::any_of(test.files,
                                [](const auto& file) { return file.second == Unreadable; })) {
            // Where these bytes end up depends on which names were free. With "old" under all nine
            // damaged names and v4 in file.previous, only file and file.new are left, so one holds
            // these bytes and v5 has to be read from the other.
            EXPECT_TRUE(std::ranges::any_of(AllNames(), [&](const std::string& name) {
                return folder.Bytes(name) == Unreadable;
            })) << "bytes that may be whole are never removed while a damaged name is free";
        }
    }
}

TEST(RotatingFileTest, TheSameBytesAreKeptOnce) {
    platform::MemoryFolder folder;
    RotatingFile(folder, Name).Write("v1");
    RotatingFile file(folder, Name);
    file.Read(CheckReadable);
    EXPECT_EQ(file.KeepCopy(), "file.damaged");
    EXPECT_EQ(file.KeepCopy(), "file.damaged") << "asked for again";
    EXPECT_FALSE(folder.Exists("file.damaged2"));
    file.Write("v2");
    EXPECT_EQ(file.KeepCopy(), "file.damaged2") << "other bytes";
    EXPECT_EQ(folder.Read("file.damaged2"), "v2");
    // Which bytes were already kept is remembered by the object, not looked up in the folder, so a
    // new one copies v2 again although file.damaged2 holds it.
    EXPECT_EQ(RotatingFile(folder, Name).KeepCopy(), "file.damaged3") << "in another launch";
}

TEST(RotatingFileTest, DamagedCopiesAreKeptUnderFreeNames) {
    platform::MemoryFolder folder;
    RotatingFile(folder, Name).Write("v1");
    RotatingFile(folder, Name).Write("v2");
    for (const char* damage : {"first", "second"}) {
        // Replaces the latest, so file.previous is the only good copy left. It holds v1 in both
        // rounds: the first round writes v3 over a damaged latest, which leaves v1 in place, and
        // "second" then wipes out v3.
        folder.Write(Name, damage);
        RotatingFile file(folder, Name);
        file.Read(CheckReadable);
        // Compared as a string_view, so that the text counts and not the pointer.
        if (damage == std::string_view("second")) {
            // "first" has file.damaged and this read has set "second" aside as file.damaged2, so
            // the copy takes the third name.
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
