/*
 * Holds the one storage environment in an optional that is empty until installation; readers get a
 * reference to it or an exception. Installing checks the key and the preferences store before it
 * replaces the held value, so a refused environment changes nothing, and then clears leftover
 * temporary copies.
 */
#include "src/data/storage_environment.h"

#include <optional>
#include <string>

#include "engine/core/process_reset.h"
#include "engine/platform/atomic_file.h"
#include "src/common/exceptions.h"
#include "src/data/data_log.h"

namespace VimoUtils::Data {

namespace {
std::optional<StorageEnvironment>& installed() {
    static std::optional<StorageEnvironment> environment;
    return environment;
}
// The file copies of save files end in ".sav"; a write a crash cut short leaves its temporary copy,
// a whole encrypted copy that nothing would ever remove.
void removeLeftoverSaveFileCopies(const std::filesystem::path& folder) {
    const auto removed = engine::platform::removeLeftoverTemporaryFiles(
        folder, [](std::string_view target) { return target.ends_with(".sav"); });
    if (removed)
        dataLog(engine::LogKind::Log, {},
                "Removed " + std::to_string(removed) + " leftover temporary copies of save files");
}

}  // namespace

void installStorageEnvironment(StorageEnvironment environment) {
    // size() counts bytes, so in UTF-8 a key with a non-ASCII character reaches 8 with fewer
    // characters.
    if (environment.saveFileKey.size() != 8)
        throw ArgumentException("The save file key must be 8 characters.", "saveFileKey");
    if (!environment.preferences) throw ArgumentNullException("A preferences store is required.", "preferences");
    installed() = std::move(environment);
    // The folder is read from the stored value because the parameter has just been moved from.
    removeLeftoverSaveFileCopies(installed()->persistentData);
}

const StorageEnvironment& storageEnvironment() {
    if (!installed()) throw InvalidOperationException("The storage environment is not installed.");
    // The reference is to the stored object itself: a later installation changes what it shows,
    // and a reset leaves it dangling.
    return *installed();
}

bool storageEnvironmentInstalled() { return installed().has_value(); }

void resetStorageEnvironmentForTests() { installed().reset(); }

namespace {
const engine::ProcessReset resetForNextRun(&resetStorageEnvironmentForTests);
}  // namespace

}  // namespace VimoUtils::Data
