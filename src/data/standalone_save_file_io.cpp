/*
 * Stores each save as a .sav file and reports write results through an event. WriteFile prepares
 * the folder, encodes the data and hands both path and text to a routine, which tries to replace
 * the file and waits between attempts. Reading is synchronous and throws on failure, while the
 * existence check turns errors into false.
 */
#include "src/data/standalone_save_file_io.h"

#include <exception>
#include <string>

#include "engine/core/world.h"
#include "src/data/data_log.h"
#include "src/data/plain_file_name.h"
#include "src/data/text_file.h"

namespace VimoUtils::Data::IO {

StandaloneSaveFileIO::StandaloneSaveFileIO(std::filesystem::path documentsFolder, std::string_view keyText)
    : AbstractSaveFileIO(keyText), baseFolder(std::move(documentsFolder)) {}

std::filesystem::path StandaloneSaveFileIO::pathOf(std::string_view folderName, std::string_view fileName) const {
    // Both names become path components, so they are checked before any path is built.
    requirePlainFileName(folderName, "folderName");
    requirePlainFileName(fileName, "fileName");
    return baseFolder / std::string(folderName) / (std::string(fileName) + ".sav");
}

std::string StandaloneSaveFileIO::ReadFile(std::string_view folderName, std::string_view fileName, bool encrypted) {
    return decode(readTextFile(pathOf(folderName, fileName)), encrypted, "Cpuld not parse data");
}

void StandaloneSaveFileIO::WriteFile(std::string_view folderName, std::string_view fileName, std::string_view data,
                                     bool encrypted) {
    std::filesystem::path file;
    try {
        file = pathOf(folderName, fileName);
        std::filesystem::create_directories(file.parent_path());
    } catch (const std::exception&) {
        // Path and folder errors are reported through the event, not thrown, and are not retried.
        FileWriteCompelte.raise(false);
        return;
    }
    engine::World::current().routines().start(WriteFileAsync(std::move(file), encode(data, encrypted)), lifeGuard_,
                                              this);
}

// Parameters are taken by value because the routine outlives the caller's string views once it
// suspends.
engine::Routine StandaloneSaveFileIO::WriteFileAsync(std::filesystem::path file, std::string data) {
    dataLog(engine::LogKind::Log, {}, "Writing to " + file.string());
    for (int attempt = 1; attempt <= MAX_RETRIES; ++attempt) {
        try {
            replaceTextFile(file, data);
            FileWriteCompelte.raise(true);
            co_return;
        } catch (const std::exception&) {}
        // Waits outside the handler, since co_await is not allowed in a catch block. Five attempts
        // have four waits, 0.8 seconds in all.
        if (attempt < MAX_RETRIES) co_await engine::RealSeconds{kRetryDelaySeconds};
    }
    FileWriteCompelte.raise(false);
}

bool StandaloneSaveFileIO::SaveFileExists(std::string_view folderName, std::string_view fileName) {
    try {
        // The error code covers file system failures; the catch covers names that pathOf rejects.
        std::error_code error;
        return std::filesystem::is_regular_file(pathOf(folderName, fileName), error);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace VimoUtils::Data::IO
