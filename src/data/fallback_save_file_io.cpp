/*
 * Keeps saves as entries in the preferences store, with the file name as the key. Text is encoded
 * before it is stored and decoded after it is read.
 */
#include "src/data/fallback_save_file_io.h"

#include <exception>

#include "engine/platform/preferences_store.h"
#include "src/common/exceptions.h"

namespace VimoUtils::Data::IO {

FallbackSaveFileIO::FallbackSaveFileIO(engine::platform::PreferencesStore& preferences, std::string_view keyText)
    : AbstractSaveFileIO(keyText), preferences_(preferences) {}

std::string FallbackSaveFileIO::ReadFile(std::string_view, std::string_view fileName, bool encrypted) {
    // Checked first so that a missing entry raises an error instead of passing a substitute value
    // to decode.
    if (!preferences_.hasKey(fileName)) throw IOException("Could not read SaveFile!");
    return decode(preferences_.getString(fileName), encrypted, "Could not parse data");
}

void FallbackSaveFileIO::WriteFile(std::string_view, std::string_view fileName, std::string_view data, bool encrypted) {
    bool written = false;
    try {
        // Encoding happens inside the try, so an encryption error, such as empty data with
        // encryption on, ends as a false result and not as an exception.
        preferences_.setString(fileName, encode(data, encrypted));
        // Success depends on save() too, not just on setting the entry.
        written = preferences_.save();
    } catch (const std::exception&) {
        written = false;
    }
    FileWriteCompelte.raise(written);
}

bool FallbackSaveFileIO::SaveFileExists(std::string_view, std::string_view fileName) {
    try {
        return preferences_.hasKey(fileName);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace VimoUtils::Data::IO
