/*
 * Checks that reading returns a regular file's exact bytes, nul included, and that a FIFO, a
 * folder and a missing file each give nullopt with a reason.
 */
#include "engine/platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/testing/temp_folder.h"

namespace {

using engine::platform::readRegularFile;

TEST(RegularFile, ReadsOnlyRegularFiles) {
    engine::platform::testing::TempFolder folder;
    std::ofstream(folder / "file", std::ios::binary) << std::string("a\0b", 3);
    // Nothing ever writes to this FIFO, so a reader that waited for a writer would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::string whyNot;
    EXPECT_EQ(readRegularFile(folder / "file", whyNot), std::string("a\0b", 3));
    EXPECT_EQ(readRegularFile(folder / "fifo", whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "not a regular file");
    EXPECT_EQ(readRegularFile(folder.path(), whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "not a regular file");
    EXPECT_EQ(readRegularFile(folder / "missing", whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "No such file or directory");
}

}  // namespace
