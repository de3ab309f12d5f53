#pragma once
// Names of a writer's log files: base name, "_", start time, an optional "_N", ".log".
#include <string>
#include <string_view>

namespace VimoUtils::Common::Logging::File {

// Highest N tried when files of the same start second already exist.
constexpr int MAX_NAME_SUFFIX = 10;

// suffix 0 gives the plain name.
std::string LogFileName(std::string_view baseFileName, std::string_view startTime, int suffix);

// Whether fileName is one of baseFileName's own log files, as opposed to another writer's whose
// name merely contains it.
bool IsOwnLogFileName(std::string_view fileName, std::string_view baseFileName);

}  // namespace VimoUtils::Common::Logging::File
