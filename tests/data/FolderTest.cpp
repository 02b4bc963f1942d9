#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "data/Folder.h"
#include "support/Fakes.h"

using data::Folder;
using testing_support::TempDir;

TEST(Folder, NamesMatchWithoutRegardToCase) {
    TempDir dir;
    dir.write("base1.bdt", "abc");
    Folder f(dir.path());
    EXPECT_EQ(f.resolve("Base1.BDT").filename(), "base1.bdt");
    EXPECT_TRUE(f.exists("BASE1.bdt"));
    EXPECT_EQ(f.size("Base1.bdt"), 3u);
    EXPECT_EQ(*f.read("Base1.BDT"), "abc");
    EXPECT_EQ(f.readAt("Base1.bdt", 1, 10), "bc");
    // A write through another spelling replaces the existing file, it makes no second one.
    EXPECT_TRUE(f.replace("BASE1.BDT", "xyz"));
    EXPECT_EQ(dir.read("base1.bdt"), "xyz");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // An exact match wins over a case-insensitive one.
    dir.write("Base1.bdt", "exact");
    EXPECT_EQ(*f.read("Base1.bdt"), "exact");
}

TEST(Folder, MissingFiles) {
    TempDir dir;
    Folder f(dir.path());
    EXPECT_FALSE(f.read("none"));
    EXPECT_EQ(f.size("none"), 0u);
    EXPECT_EQ(f.readAt("none", 0, 5), "");
    f.touch("New.bin");
    EXPECT_TRUE(dir.exists("New.bin"));
    EXPECT_EQ(f.size("new.BIN"), 0u);
    EXPECT_TRUE(f.remove("none"));
    EXPECT_TRUE(f.remove("NEW.bin"));
    EXPECT_FALSE(dir.exists("New.bin"));
}

TEST(Folder, ReplaceLeavesNoTemporaryFile) {
    TempDir dir;
    Folder f(dir.path());
    ASSERT_TRUE(f.replace("HiScores.bst", std::string(3250, 'a')));
    ASSERT_TRUE(f.replace("HiScores.bst", "b"));
    EXPECT_EQ(dir.read("HiScores.bst"), "b");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A folder the game may not write: writes and deletes are kept in memory for the run, the
// files on disk stay as they were, and nothing fails.
TEST(Folder, UnwritableFolderKeepsChangesInMemoryOnly) {
    TempDir dir;
    Folder f(dir.path() / "does-not-exist");
    EXPECT_FALSE(f.replace("HiScores.bst", "table"));
    EXPECT_EQ(*f.read("hiscores.BST"), "table");
    EXPECT_EQ(f.size("HiScores.bst"), 5u);
    EXPECT_EQ(f.readAt("HiScores.bst", 2, 2), "bl");
    // Only the copy in memory existed, so the delete is complete.
    EXPECT_TRUE(f.remove("HiScores.bst"));
    EXPECT_FALSE(f.exists("HiScores.bst"));
    f.touch("HiScores.bst");
    EXPECT_TRUE(f.exists("HiScores.bst"));
    EXPECT_EQ(f.size("HiScores.bst"), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "does-not-exist"));
}

TEST(Folder, ReadOnlyFolderLeavesItsFilesAlone) {
    // Root writes into a folder without write bits, so as root take a folder the kernel
    // itself keeps read-only.
    TempDir dir;
    std::filesystem::path where = dir.path();
    std::string name = "Tarvo.ini";
    if (::geteuid() == 0) {
        where = "/proc/self";
        name = "stat";
    } else {
        dir.write(name, "old");
        ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    }
    Folder f(where);
    const auto before = f.read(name);
    ASSERT_TRUE(before);
    EXPECT_FALSE(f.replace(name, "new"));
    EXPECT_EQ(*f.read(name), "new");
    EXPECT_FALSE(f.remove(name));
    EXPECT_FALSE(f.exists(name));
    EXPECT_TRUE(std::filesystem::exists(where / name));
    if (::geteuid() != 0) {
        EXPECT_EQ(dir.read(name), *before);
    }
}
