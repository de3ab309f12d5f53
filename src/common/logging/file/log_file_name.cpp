/*
 * Builds log file names and recognises them again when old files are pruned. The two functions
 * must agree on the format: a name that is built but not recognised would never be pruned.
 */
#include "src/common/logging/file/log_file_name.h"

#include <algorithm>

namespace VimoUtils::Common::Logging::File {

namespace {

constexpr std::string_view START_TIME_SHAPE = "dd-dd-dddd-dd-dd-dd";
constexpr std::string_view EXTENSION = ".log";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasStartTimeShape(std::string_view text) {
    return text.size() == START_TIME_SHAPE.size() &&
           std::equal(text.begin(), text.end(), START_TIME_SHAPE.begin(),
                      [](char c, char shape) { return shape == 'd' ? IsDigit(c) : c == shape; });
}

}  // namespace

std::string LogFileName(std::string_view baseFileName, std::string_view startTime, int suffix) {
    std::string name(baseFileName);
    name += '_';
    name += startTime;
    // Suffix 2 ends the name in "_2.log".
    if (suffix > 0) name += "_" + std::to_string(suffix);
    name += EXTENSION;
    return name;
}

bool IsOwnLogFileName(std::string_view fileName, std::string_view baseFileName) {
    if (!fileName.starts_with(baseFileName)) return false;
    fileName.remove_prefix(baseFileName.size());
    if (!fileName.starts_with('_') || !fileName.ends_with(EXTENSION)) return false;
    fileName.remove_prefix(1);
    fileName.remove_suffix(EXTENSION.size());
    // For base "GENERAL", the name "GENERAL_X_05-03-2024-07-08-09.log" stops here, because
    // "X_05-..." lacks the shape. Text that is too short fails on length, which keeps the next
    // substr in range.
    if (!HasStartTimeShape(fileName.substr(0, START_TIME_SHAPE.size()))) return false;
    std::string_view suffix = fileName.substr(START_TIME_SHAPE.size());
    if (suffix.empty()) return true;
    // The size check turns away a lone "_" with no digits after it.
    return suffix.size() > 1 && suffix.front() == '_' && std::all_of(suffix.begin() + 1, suffix.end(), IsDigit);
}

}  // namespace VimoUtils::Common::Logging::File
