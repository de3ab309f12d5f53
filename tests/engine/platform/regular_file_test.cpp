#include "engine/platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/platform/testing/temp_folder.h"

namespace {

using engine::platform::readRegularFile;

TEST(RegularFile, ReadsOnlyRegularFiles) {
    engine::platform::testing::TempFolder folder;
    std::ofstream(folder / "file", std::ios::binary) << std::string("a\0b", 3);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::string whyNot;
    EXPECT_EQ(readRegularFile(folder / "file", whyNot), std::string("a\0b", 3));
    EXPECT_EQ(readRegularFile(folder / "fifo", whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "not a regular file");
    EXPECT_EQ(readRegularFile(folder.path(), whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "not a regular file");
    EXPECT_EQ(readRegularFile(folder / "missing", whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "No such file or directory");
    // A link to a device is no way around it.
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    EXPECT_EQ(readRegularFile(folder / "zero", whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "not a regular file");
}

TEST(RegularFile, FilesLargerThanTheirBoundAreRefused) {
    engine::platform::testing::TempFolder folder;
    std::ofstream(folder / "file", std::ios::binary) << "12345";
    std::string whyNot;
    EXPECT_EQ(readRegularFile(folder / "file", whyNot, 5), "12345");
    EXPECT_EQ(readRegularFile(folder / "file", whyNot, 4), std::nullopt);
    EXPECT_EQ(whyNot, "larger than 4 bytes");
    EXPECT_FALSE(engine::platform::isBoundedRegularFile(folder / "file", 4, whyNot));
    EXPECT_TRUE(engine::platform::isBoundedRegularFile(folder / "file", 5, whyNot));

    // A file that grows after it was opened is read no further than its bound.
    auto opened = engine::platform::RegularFile::open(folder / "file", 5, whyNot);
    ASSERT_TRUE(opened);
    std::ofstream(folder / "file", std::ios::binary | std::ios::app) << "678";
    char bytes[16];
    EXPECT_EQ(opened->read(bytes, sizeof bytes), -1);
    EXPECT_EQ(errno, EFBIG);
}

}  // namespace
