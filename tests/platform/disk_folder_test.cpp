/*
 * Checks the folder that holds the game's files, on a real disk: whole-file writes, renames,
 * refused names, the lock and the bounded journal. Each test gets a new temporary directory and
 * opens a folder two levels below it, which the constructor has to create.
 */
#include "platform/files/disk_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temporary_folder.h"

namespace quorral::platform {
namespace {

class DiskFolderTest : public testing::Test {
protected:
    // Declared before the folder, so that it is destroyed after it and the lock is released before
    // the directory goes.
    TemporaryFolder parent;
    DiskFolder folder{parent.path + "/new/data"};
};

TEST_F(DiskFolderTest, WritesRenamesAndRemovesWholeFiles) {
    const std::string bytes("a\0b", 3);
    folder.Write("one", "something longer");
    // Shorter than what it replaces and with a zero byte inside: no old tail may remain, and the
    // text must not end at the zero.
    folder.Write("one", bytes);
    folder.Write("two", "");
    EXPECT_EQ(folder.Read("two"), "");
    folder.Rename("one", "two");
    EXPECT_EQ(folder.Read("two"), bytes);
    EXPECT_EQ(folder.Read("one"), std::nullopt);
    EXPECT_THROW(folder.Rename("one", "two"), std::runtime_error);
    folder.Remove("two");
    // Removing a missing file is allowed, unlike renaming one.
    folder.Remove("two");
    EXPECT_FALSE(folder.Exists("two"));
}

TEST_F(DiskFolderTest, NoNameLeadsOutOfItOrToItsLock) {
    using namespace std::string_literals;
    // The s suffix keeps the full length, so the last name really contains a zero byte.
    for (const auto& name : {""s, ".."s, "../x"s, "/tmp/x"s, "a/b"s, ".lock"s, "a\0b"s}) {
        EXPECT_THROW(folder.Write(name, "x"), std::runtime_error) << name;
        EXPECT_THROW(folder.Read(name), std::runtime_error) << name;
        EXPECT_THROW(folder.Remove(name), std::runtime_error) << name;
    }
}

TEST_F(DiskFolderTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    folder.Write("save", "old");
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Going over the file size limit raises SIGXFSZ, which would end the process; ignored, it
    // leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(folder.Write("save", std::string(1000, 'x')), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(folder.Read("save"), "old");
}

TEST_F(DiskFolderTest, IsHeldByOneAtATime) {
    // The fixture's folder holds this path. The one opened on the parent is released at the end of
    // its block, so it can be opened again.
    EXPECT_THROW(DiskFolder(parent.path + "/new/data"), std::runtime_error);
    { const DiskFolder first(parent.path); }
    EXPECT_NO_THROW(DiskFolder{parent.path});
}

TEST_F(DiskFolderTest, AJournalStaysBounded) {
    for (int line = 10; line < 100; ++line) folder.AppendLine("journal", std::to_string(line), 12);
    // Each line takes 3 bytes, so 4 fit into 12. The fifth starts a new journal and the full one
    // replaces journal.old: 90 lines make 22 full files and the 2 lines left over.
    EXPECT_EQ(folder.Read("journal.old"), "94\n95\n96\n97\n");
    EXPECT_EQ(folder.Read("journal"), "98\n99\n");
}

}
}
