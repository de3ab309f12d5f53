#pragma once
// Local wall time for log file names and entry stamps, taken through a function so tests can fix it.
#include <chrono>
#include <functional>
#include <string>

namespace VimoUtils::Common::Logging::File {

using LocalTime = std::chrono::local_seconds;
using LocalClock = std::function<LocalTime()>;

// The machine's current local time.
LocalTime SystemLocalNow();

// "dd-MM-yyyy-HH-mm-ss", the start-time part of a log file name.
std::string FormatStartTime(LocalTime time);

// "HH-mm-ss", the stamp of one entry.
std::string FormatEntryTime(LocalTime time);

}  // namespace VimoUtils::Common::Logging::File
