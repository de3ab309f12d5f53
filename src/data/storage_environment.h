#pragma once
// Where the data layer keeps its copies and which key encrypts them. Start-up installs it once,
// before the first save file is opened.
#include <filesystem>
#include <string>

namespace engine::platform {
class PreferencesStore;
}

namespace VimoUtils::Data {

struct StorageEnvironment {
    std::filesystem::path persistentData;  // save files, temporary files, secondary storage keys
    std::filesystem::path documents;       // desktop save files
    std::filesystem::path assets;          // packaged read-only assets
    engine::platform::PreferencesStore* preferences = nullptr;
    std::string saveFileKey;  // the product's 8-character save-file key setting
};

// Throws ArgumentException when the key is not 8 characters or the preferences store is missing.
// Removes what writes of save files that a crash cut short left in the persistent data folder.
void installStorageEnvironment(StorageEnvironment environment);
// Throws InvalidOperationException before installation.
const StorageEnvironment& storageEnvironment();
bool storageEnvironmentInstalled();
// Tests only: forgets the installed environment.
void resetStorageEnvironmentForTests();

}  // namespace VimoUtils::Data
