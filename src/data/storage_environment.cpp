/*
 * Holds the single storage environment behind a checked install and a throwing getter.
 */
#include "src/data/storage_environment.h"

#include <optional>

#include "src/common/exceptions.h"

namespace VimoUtils::Data {

namespace {
std::optional<StorageEnvironment>& installed() {
    // A local static is built on first use, so calls during static initialisation work too.
    static std::optional<StorageEnvironment> environment;
    return environment;
}
}  // namespace

void installStorageEnvironment(StorageEnvironment environment) {
    if (environment.saveFileKey.size() != 8)
        throw ArgumentException("The save file key must be 8 characters.", "saveFileKey");
    if (!environment.preferences) throw ArgumentNullException("A preferences store is required.", "preferences");
    // Reached only after both checks, so a rejected environment leaves the installed one
    // unchanged. A later valid call replaces the values in place, and references handed out
    // earlier see them.
    installed() = std::move(environment);
}

const StorageEnvironment& storageEnvironment() {
    if (!installed()) throw InvalidOperationException("The storage environment is not installed.");
    return *installed();
}

bool storageEnvironmentInstalled() { return installed().has_value(); }

void resetStorageEnvironmentForTests() { installed().reset(); }

}  // namespace VimoUtils::Data
