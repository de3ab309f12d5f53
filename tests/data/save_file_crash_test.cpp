// A process flushing a save file in a loop is killed at random moments; every time, both stored
// copies must still load with a value that was written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "src/data/android_save_file_io.h"
#include "src/data/fallback_save_file_io.h"
#include "src/data/save_file.h"
#include "src/data/save_file_text.h"
#include "tests/data/support/storage_fixture.h"

namespace {

using VimoUtils::Data::SaveFile;

constexpr const char* kName = "Settings";
constexpr int kKills = 200;

// Runs in the child: counts up from the stored value, one flush and one byte to the parent each step.
[[noreturn]] void flushForever(const std::filesystem::path& dataFolder, const std::filesystem::path& documents,
                               int ackPipe) {
    try {
        engine::platform::PreferencesStore preferences(engine::platform::PreferencesStore::fileIn(dataFolder));
        VimoUtils::Data::installStorageEnvironment({dataFolder, documents, {}, &preferences, vimo_test::kTestKey});
        SaveFile file("saves", kName, true, false, nullptr, false);
        for (int counter = file["COUNTER"].AsInt() + 1;; ++counter) {
            file["COUNTER"] = counter;
            file["PADDING"] = std::string(static_cast<std::size_t>(counter % 97), 'p');
            file.Flush();
            const char ack = 1;
            if (::write(ackPipe, &ack, 1) != 1) ::_exit(3);
        }
    } catch (...) {
        ::_exit(2);
    }
}

int drain(int fd) {
    int count = 0;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) count += static_cast<int>(n);
    return count;
}

class SaveFileCrashTest : public vimo_test::StorageFixture {
protected:
    int storedCounter(VimoUtils::Data::IO::Common::ISaveFileIO& io) {
        return VimoUtils::Data::textToInt(
            VimoUtils::Data::parseSaveFileText(io.ReadFile("saves", kName, true))["COUNTER"].get<std::string>());
    }
};

TEST_F(SaveFileCrashTest, KilledWhileFlushingLeavesBothCopiesReadable) {
    {
        SaveFile seed("saves", kName, true, false, nullptr, false);
        seed["COUNTER"] = 0;
        seed.Flush();
    }
    std::mt19937 random(20240611);
    int expected = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            flushForever(dataFolder(), documentsFolder(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Let a few flushes finish, then kill somewhere inside a later one.
        const int waitFor = std::uniform_int_distribution<int>(1, 3)(random);
        char ack = 0;
        for (int i = 0; i < waitFor; ++i) ASSERT_EQ(::read(pipeEnds[0], &ack, 1), 1) << "child died early";
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        expected += waitFor + drain(pipeEnds[0]);
        ::close(pipeEnds[0]);

        restart();
        VimoUtils::Data::IO::AndroidSaveFileIO fileCopy(dataFolder(), vimo_test::kTestKey);
        VimoUtils::Data::IO::FallbackSaveFileIO preferencesCopy(*preferences, vimo_test::kTestKey);
        const int fromFile = storedCounter(fileCopy);
        const int fromPreferences = storedCounter(preferencesCopy);
        // The copy being written when the kill came may hold the old or the new value.
        EXPECT_TRUE(fromFile == expected || fromFile == expected + 1) << fromFile << " vs " << expected;
        EXPECT_TRUE(fromPreferences >= expected - 1 && fromPreferences <= expected + 1)
            << fromPreferences << " vs " << expected;
        SaveFile reloaded("saves", kName, true, false, nullptr, false);
        ASSERT_FALSE(reloaded.IsNewSaveFile());
        expected = reloaded["COUNTER"].AsInt();
    }
}

}  // namespace
