// Starts like the program does up to the installed settings, over a data folder given on the
// command line, so that a test can kill it at any moment of a first start.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/preferences_store.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/storage_environment.h"
#include "tests/data/support/first_start.h"

namespace {

int reportFd = -1;
int stopAtRename = 0;  // 0: never
bool stopAfter = false;
int renames = 0;

void report(const std::string& text) {
    if (::write(reportFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(3);
}

[[noreturn]] void waitForTheKill() {
    report(std::string(1, vimo_test::first_start::kStopped));
    for (;;) ::pause();
}

}  // namespace

// Every durable replacement of a file ends in rename(); this one lets the test stop right there.
extern "C" int rename(const char* from, const char* to) noexcept {
    const bool stopHere = ++renames == stopAtRename;
    if (stopHere && !stopAfter) waitForTheKill();
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (stopHere) waitForTheKill();
    return result;
}

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) return 2;
    const std::filesystem::path data = argv[1];
    reportFd = std::atoi(argv[2]);
    if (argc == 5) {
        stopAtRename = std::atoi(argv[3]);
        stopAfter = std::strcmp(argv[4], "after") == 0;
    }
    report(std::string(1, vimo_test::first_start::kInstalling));
    try {
        engine::platform::PreferencesStore preferences(engine::platform::PreferencesStore::fileIn(data));
        VimoUtils::Data::installStorageEnvironment(
            {data, data / "documents", {}, &preferences, vimo_test::first_start::kKey});
        vimo_test::first_start::installPlatform();
        VimoUtils::Data::SettingsFactory::SetSettingsReference(
            &VimoUtils::Interface::Data::SaveDataManager::getInstance());
        report(vimo_test::first_start::kDone + std::to_string(renames));
    } catch (...) {
        return 1;
    }
    return 0;
}
