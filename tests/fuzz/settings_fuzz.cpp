// The settings load and schema upgrade: whatever stored content the settings start from, every
// setting reads without a crash, the stored file is at the current version, and a restart over it
// changes nothing (the upgrade is a fixed point).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/preferences_store.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/data/crypto.h"
#include "src/data/save_data_manager.h"
#include "src/data/save_file_text.h"
#include "src/data/storage_environment.h"
#include "src/data/text_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using VimoUtils::Interface::Data::SaveDataManager;
constexpr const char* kKey = "fuzzKey1";

struct Storage {
    engine::platform::testing::TempFolder temp;
    std::filesystem::path data = temp / "data";
    std::unique_ptr<engine::platform::PreferencesStore> preferences;

    // A fresh start over what the folder holds.
    void start() {
        SaveDataManager::ResetForTests();
        VimoUtils::Data::resetStorageEnvironmentForTests();
        preferences =
            std::make_unique<engine::platform::PreferencesStore>(engine::platform::PreferencesStore::fileIn(data));
        VimoUtils::Data::installStorageEnvironment(
            {data, temp / "documents", temp / "assets", preferences.get(), kKey});
    }
    void clear() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    std::filesystem::path fileCopy() const { return data / "Settings.sav"; }
};

Storage& storage() {
    static Storage instance;
    return instance;
}

// A stored value that does not read as its type fails with an argument or format error, as
// documented; any other failure is a fault.
template <class Read>
void readSetting(Read read) {
    try {
        read();
    } catch (const std::invalid_argument&) {}
}

void readEverySetting(SaveDataManager& s) {
    readSetting([&] { return s.backgroundVolume() + s.sfxVolume() + s.voiceVolume() + s.MovieVolume(); });
    readSetting([&] { return s.playedIntro() || s.GGSAutoLogin() || s.GGSAskState() || s.AcceptedPrivacyPolicy(); });
    readSetting([&] { return s.QualityLevel(); });
    readSetting([&] { return s.QualityLevelName(); });
    readSetting([&] { return s.OfflineVideoStorage(); });
    readSetting([&] { return s.MobileVideoLoadMode() + s.AndroidVideoAPI(); });
    readSetting([&] { return s.WindowsVideoAPI(); });
    readSetting([&] { return s.resolution(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;  // nothing to encrypt: the same as a first run
    Storage& s = storage();
    const VimoUtils::Data::Crypto crypto(kKey);
    s.clear();
    std::ofstream(s.fileCopy(), std::ios::binary) << crypto.Encrypt({reinterpret_cast<const char*>(data), size});

    s.start();
    readEverySetting(SaveDataManager::getInstance());
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string stored = crypto.Decrypt(VimoUtils::Data::readTextFile(s.fileCopy()));
    nlohmann::ordered_json content;
    try {
        content = VimoUtils::Data::parseSaveFileText(stored);
    } catch (const std::invalid_argument&) {
        vimo_fuzz::require(stored == input, "only a refused copy is left unparsable, and left as it was");
        SaveDataManager::ResetForTests();
        return 0;
    }
    // A newer program's file is left at its version; an older one is upgraded.
    const std::string version = content.value("VERSION", std::string());
    vimo_fuzz::require(!version.empty() && version.find_first_not_of("0123456789") == std::string::npos &&
                           (version.size() > 2 || std::stoi(version) >= SaveDataManager::SETTINGS_FILE_VERSION),
                       "the stored file is at the current version or newer");

    s.start();
    readEverySetting(SaveDataManager::getInstance());
    vimo_fuzz::require(crypto.Decrypt(VimoUtils::Data::readTextFile(s.fileCopy())) == stored,
                       "a restart leaves the stored file as it was");
    SaveDataManager::ResetForTests();
    return 0;
}
