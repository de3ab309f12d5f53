/*
 * Keeps each value as Base64 text in a file of its own, named after the key, in the persistent
 * data folder. Reading, writing and existence tests all get their path from keyFile, so the three
 * agree on where a value lives. A bad key name raises an exception, while a failed write, read or
 * decode ends as a log line, and a reader then gets its default.
 */
#include "src/data/android_secondary_storage.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <regex>

#include "engine/platform/folders.h"
#include "src/common/exceptions.h"
#include "src/common/string_utils.h"
#include "src/data/data_log.h"
#include "src/data/storage_environment.h"
#include "src/data/text_file.h"

namespace {

namespace fs = std::filesystem;
using VimoUtils::Data::dataLog;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// The key's file; the name check keeps every key inside the storage folder.
fs::path keyFile(std::string_view name) {
    // Spaces are replaced before the check: " high score " becomes "high_score", so "high score"
    // and "high_score" share one file.
    std::string key(trimmed(name));
    std::replace(key.begin(), key.end(), ' ', '_');
    if (!AndroidSecondaryStorage::IsAlphanumeric(key))
        throw VimoUtils::FormatException("The key name '" + key +
                                         "' contains non-alphanumeric characters. It must only contain A-Z, a-z, 0-9.");
    return fs::path(AndroidSecondaryStorage::GetStoragePath()) / key;
}

}  // namespace

std::string AndroidSecondaryStorage::GetStoragePath() {
    return VimoUtils::Data::storageEnvironment().persistentData.string();
}

bool AndroidSecondaryStorage::IsAlphanumeric(std::string_view input) {
    // The + makes an empty key fail, so a blank name never resolves to the folder itself.
    static const std::regex pattern("^[a-zA-Z0-9_-]+$");
    return std::regex_match(input.begin(), input.end(), pattern);
}

void AndroidSecondaryStorage::SetKey(std::string_view name, std::string_view value) {
    // Stays outside the try block so that a bad name reaches the caller instead of being logged as
    // a write failure.
    const fs::path file = keyFile(name);
    try {
        if (auto error = engine::platform::createPrivateFolders(file.parent_path()))
            throw fs::filesystem_error("create folder", file.parent_path(), error);
        VimoUtils::Data::replaceTextFile(file, VimoUtils::Common::StringUtils::Base64Encode(value));
    } catch (const std::exception& error) {
        dataLog(engine::LogKind::Error, {}, "Failed to write file " + file.string() + ": " + error.what());
    }
}

std::string AndroidSecondaryStorage::GetKey(std::string_view name, std::string_view defaultValue) {
    const fs::path file = keyFile(name);
    std::error_code error;
    if (!fs::exists(file, error)) return std::string(defaultValue);
    std::string text;
    try {
        text = VimoUtils::Data::readTextFile(file);
    } catch (const std::exception& readError) {
        dataLog(engine::LogKind::Error, {}, "Failed to read file " + file.string() + ": " + readError.what());
        return std::string(defaultValue);
    }
    try {
        // An undecodable file is left in place; the caller sees only the default, as for a missing
        // key.
        return VimoUtils::Common::StringUtils::Base64Decode(text);
    } catch (const std::exception& decodeError) {
        dataLog(engine::LogKind::Error, {},
                "Failed to decode Base64 content from " + file.string() + ": " + decodeError.what());
        return std::string(defaultValue);
    }
}

bool AndroidSecondaryStorage::Exists(std::string_view name) {
    std::error_code error;
    return fs::exists(keyFile(name), error);
}
