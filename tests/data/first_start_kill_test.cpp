// The helper program is killed during its very first start, at random moments and at each rename
// that makes a copy durable. Whatever the moment, no stored copy may lack a default, and the next
// start must read the defaults (a muted program: every volume 0, no resolution).
// VIMO_FIRST_START_KILLS sets the number of random kills (200 by default, a few seconds).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/data/crypto.h"
#include "src/data/save_data_manager.h"
#include "src/data/save_file_text.h"
#include "src/data/storage_environment.h"
#include "src/data/stored_copy.h"
#include "src/data/text_file.h"
#include "tests/data/support/first_start.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using VimoUtils::Interface::Data::SaveDataManager;

constexpr int kDefaultRandomKills = 200;
constexpr std::size_t kDefaultKeys = 16;

int randomKills() {
    const char* count = std::getenv("VIMO_FIRST_START_KILLS");
    return count ? std::max(1, std::atoi(count)) : kDefaultRandomKills;
}

struct HelperRun {
    bool finished = false;  // the helper ended its start before the kill
    int renames = 0;
    Clock::duration installing{};  // how long installing the settings took, when waited for
};

// Starts the helper over `data`, waits until it stops at `stopAt`, for `delay` after it began to
// install the settings, or (with neither) until it ends, then kills it.
HelperRun startAndKill(const fs::path& data, std::optional<std::pair<int, bool>> stopAt,
                       std::optional<std::chrono::microseconds> delay) {
    int report[2];
    if (::pipe(report) != 0) throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        ::close(report[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        const std::string fd = std::to_string(report[1]);
        const std::string rename = stopAt ? std::to_string(stopAt->first) : "";
        const char* when = stopAt && stopAt->second ? "after" : "before";
        if (stopAt)
            ::execl(VIMO_FIRST_START_HELPER, VIMO_FIRST_START_HELPER, data.c_str(), fd.c_str(), rename.c_str(), when,
                    static_cast<char*>(nullptr));
        else
            ::execl(VIMO_FIRST_START_HELPER, VIMO_FIRST_START_HELPER, data.c_str(), fd.c_str(),
                    static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(report[1]);
    std::string said;
    // Reads the report up to and including `wanted`, or to its end.
    const auto readUpTo = [&](char wanted) {
        for (char c = 0; ::read(report[0], &c, 1) == 1;) {
            said += c;
            if (c == wanted) return;
        }
    };
    readUpTo(vimo_test::first_start::kInstalling);
    const auto installStarted = Clock::now();
    HelperRun run;
    if (stopAt) {
        readUpTo(vimo_test::first_start::kStopped);  // or the end, when the rename never came
    } else if (delay) {
        std::this_thread::sleep_for(*delay);
    } else {
        readUpTo(vimo_test::first_start::kDone);
        run.installing = Clock::now() - installStarted;
    }
    if (stopAt || delay) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    char buffer[32];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    if (const auto at = said.find(vimo_test::first_start::kDone); at != std::string::npos) {
        run.finished = true;
        run.renames = std::atoi(said.c_str() + at + 1);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        throw std::runtime_error("helper failed with " + std::to_string(WEXITSTATUS(status)));
    return run;
}

class FirstStartKillTest : public ::testing::Test {
protected:
    ~FirstStartKillTest() override {
        SaveDataManager::ResetForTests();
        VimoUtils::Data::resetStorageEnvironmentForTests();
        VimoUtils::Data::resetSettingsServicesForTests();
    }

    // Keys of every stored copy present; none when the copy does not exist.
    std::vector<std::size_t> storedCopyKeys(const fs::path& data) {
        std::vector<std::size_t> keys;
        const VimoUtils::Data::Crypto crypto(vimo_test::first_start::kKey);
        const auto count = [&](const std::string& stored) {
            keys.push_back(
                VimoUtils::Data::parseSaveFileText(VimoUtils::Data::decodeStoredCopy(crypto, stored)).size());
        };
        if (fs::exists(data / "Settings.sav")) count(VimoUtils::Data::readTextFile(data / "Settings.sav"));
        engine::platform::PreferencesStore preferences(engine::platform::PreferencesStore::fileIn(data));
        if (preferences.hasKey("Settings")) count(preferences.getString("Settings"));
        return keys;
    }

    // The start after the kill, in this process: what a child would hear and see.
    std::string whatTheNextStartReads(const fs::path& data) {
        engine::platform::PreferencesStore preferences(engine::platform::PreferencesStore::fileIn(data));
        VimoUtils::Data::installStorageEnvironment(
            {data, data / "documents", {}, &preferences, vimo_test::first_start::kKey});
        vimo_test::first_start::installPlatform();
        SaveDataManager& settings = SaveDataManager::getInstance();
        const std::string read =
            std::to_string(settings.backgroundVolume()) + " " + std::to_string(settings.sfxVolume()) + " " +
            std::to_string(settings.voiceVolume()) + " " + std::to_string(settings.MovieVolume()) + " quality " +
            std::to_string(settings.QualityLevel()) + " " + settings.saveFile()["RESOLUTION"].Value();
        SaveDataManager::ResetForTests();
        VimoUtils::Data::resetStorageEnvironmentForTests();
        return read;
    }

    // After a kill: no stored copy may miss a default, and the next start reads the defaults.
    // Returns whether a copy lacked defaults.
    bool check(const fs::path& data, const std::string& moment) {
        const auto keys = storedCopyKeys(data);
        const bool muted = std::any_of(keys.begin(), keys.end(), [](std::size_t n) { return n != kDefaultKeys; });
        EXPECT_FALSE(muted) << "a copy lacks defaults, " << moment;
        EXPECT_EQ(whatTheNextStartReads(data), "0.126000 0.700000 1.000000 1.000000 quality 1 2340x1080") << moment;
        return muted;
    }

    vimo_test::LogCapture log;
};

TEST_F(FirstStartKillTest, AKillAtAnyMomentOfTheFirstStartLeavesNoMutedCopy) {
    // A full first start, to know how long installing the settings takes and how many renames it makes.
    std::vector<Clock::duration> durations;
    int renames = 0;
    for (int i = 0; i < 5; ++i) {
        engine::platform::testing::TempFolder folder;
        const HelperRun run = startAndKill(folder.path(), std::nullopt, std::nullopt);
        ASSERT_TRUE(run.finished);
        durations.push_back(run.installing);
        renames = run.renames;
    }
    ASSERT_GT(renames, 0);
    std::sort(durations.begin(), durations.end());
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(durations[2]) * 5 / 4;

    int atRename = 0;
    for (int rename = 1; rename <= renames; ++rename) {
        for (const bool after : {false, true}) {
            engine::platform::testing::TempFolder folder;
            startAndKill(folder.path(), std::make_pair(rename, after), {});
            check(folder.path(),
                  "killed " + std::string(after ? "after" : "before") + " rename " + std::to_string(rename));
            ++atRename;
        }
    }

    std::mt19937 random(20250302);
    std::uniform_int_distribution<std::int64_t> moment(0, span.count());
    std::map<std::string, int> outcomes;
    int leftTemporary = 0;  // a half-written replacement the kill cut short
    const int kills = randomKills();
    for (int kill = 0; kill < kills; ++kill) {
        engine::platform::testing::TempFolder folder;
        const std::chrono::microseconds delay(moment(random));
        const HelperRun run = startAndKill(folder.path(), std::nullopt, delay);
        const auto copies = storedCopyKeys(folder.path()).size();
        const auto names = fs::directory_iterator(folder.path());
        leftTemporary += std::any_of(fs::begin(names), fs::end(names), [](const auto& entry) {
            return entry.path().filename().string().starts_with(".");
        });
        const bool muted =
            check(folder.path(), "killed " + std::to_string(delay.count()) + " us into the installation");
        ++outcomes[muted          ? "left a copy lacking defaults"
                   : run.finished ? "finished before the kill"
                                  : "killed, " + std::to_string(copies) + " complete copies left"];
    }
    std::string figures;
    for (const auto& [outcome, count] : outcomes) figures += "  " + outcome + ": " + std::to_string(count) + "\n";
    std::printf(
        "first start: %d renames, installing takes %lld us; %d kills at a rename, %d at random moments:\n%s"
        "  left a temporary file behind: %d\n",
        renames, static_cast<long long>(span.count()), atRename, kills, figures.c_str(), leftTemporary);
}

}  // namespace
