/*
 * Keeps each save as one file, passing text through the base class's encode before a write and its
 * decode after a read. Writing reports its outcome through the event, while reading lets
 * exceptions through to the caller.
 */
#include "src/data/android_save_file_io.h"

#include <exception>
#include <string>

#include "src/data/plain_file_name.h"
#include "src/data/text_file.h"

namespace VimoUtils::Data::IO {

AndroidSaveFileIO::AndroidSaveFileIO(std::filesystem::path persistentDataFolder, std::string_view keyText)
    : AbstractSaveFileIO(keyText), folder_(std::move(persistentDataFolder)) {}

std::filesystem::path AndroidSaveFileIO::pathOf(std::string_view fileName) const {
    requirePlainFileName(fileName, "fileName");
    return folder_ / (std::string(fileName) + ".sav");
}

std::string AndroidSaveFileIO::ReadFile(std::string_view, std::string_view fileName, bool encrypted) {
    return decode(readTextFile(pathOf(fileName)), encrypted, "Could not parse data");
}

void AndroidSaveFileIO::WriteFile(std::string_view, std::string_view fileName, std::string_view data, bool encrypted) {
    const std::string stored = encode(data, encrypted);  // an encryption error goes to the caller
    bool written = true;
    try {
        // pathOf runs inside the try, so a refused name is reported as a failed write and not
        // thrown.
        replaceTextFile(pathOf(fileName), stored);
    } catch (const std::exception&) {
        written = false;
    }
    // Raised outside the try, so an exception from a handler is not mistaken for a failed write.
    FileWriteCompelte.raise(written);
}

bool AndroidSaveFileIO::SaveFileExists(std::string_view, std::string_view fileName) {
    // pathOf can throw on a refused name, which the error code does not cover; the catch turns
    // that into "absent".
    try {
        std::error_code error;
        return std::filesystem::is_regular_file(pathOf(fileName), error);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace VimoUtils::Data::IO
