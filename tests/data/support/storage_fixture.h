#pragma once
// A fresh persistent data folder and preferences store installed as the data layer's storage, with
// the console log captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/data/crypto.h"
#include "src/data/storage_environment.h"
#include "tests/support/log_capture.h"

namespace vimo_test {

inline constexpr const char* kTestKey = "t3stK3y!";

class StorageFixture : public ::testing::Test {
protected:
    StorageFixture() { install(); }
    ~StorageFixture() override { VimoUtils::Data::resetStorageEnvironmentForTests(); }

    // A new store over the same folder, as after a restart.
    void restart() {
        VimoUtils::Data::resetStorageEnvironmentForTests();
        install();
    }

    std::filesystem::path dataFolder() const { return temp / "data"; }
    std::filesystem::path documentsFolder() const { return temp / "documents"; }
    std::filesystem::path assetsFolder() const { return temp / "assets"; }

    bool logged(engine::LogKind kind, const std::string& text) const { return log.count({kind, text}) > 0; }

    // Declared first and so destroyed last, after the store that works on a file inside it.
    engine::platform::testing::TempFolder temp;
    LogCapture log;
    std::unique_ptr<engine::platform::PreferencesStore> preferences;
    VimoUtils::Data::Crypto crypto{kTestKey};

private:
    void install() {
        // The documents and assets folders are left for the tests or the tested code to create.
        std::filesystem::create_directories(dataFolder());
        preferences = std::make_unique<engine::platform::PreferencesStore>(
            engine::platform::PreferencesStore::fileIn(dataFolder()));
        VimoUtils::Data::installStorageEnvironment(
            {dataFolder(), documentsFolder(), assetsFolder(), preferences.get(), kTestKey});
    }
};

}  // namespace vimo_test
