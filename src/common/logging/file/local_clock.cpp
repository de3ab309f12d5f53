/*
 * Reads the local wall time and formats it for file names and entry stamps. SystemLocalNow caches
 * its last result per thread, so no lock is needed. Both formatters split the time with SplitDay
 * and work on whole seconds.
 */
#include "src/common/logging/file/local_clock.h"

#include <cstdio>
#include <ctime>

namespace VimoUtils::Common::Logging::File {

namespace {

struct TimeOfDay {
    long hours, minutes, seconds;
};

TimeOfDay SplitDay(LocalTime time) {
    // Subtracting the start of the day leaves the time since midnight: 3,725 seconds become 1
    // hour, 2 minutes and 5 seconds.
    const std::chrono::hh_mm_ss clock(time - std::chrono::floor<std::chrono::days>(time));
    return {static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
            static_cast<long>(clock.seconds().count())};
}

}  // namespace

LocalTime SystemLocalNow() {
    // Every entry asks; the zone lookup is redone only when the second changes.
    thread_local std::time_t lastSecond = -1;
    thread_local LocalTime lastLocal{};
    const std::time_t now = std::time(nullptr);
    if (now == lastSecond) return lastLocal;
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    const local_days date{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                          day{static_cast<unsigned>(local.tm_mday)}};
    lastLocal = date + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
    lastSecond = now;
    return lastLocal;
}

// 5 March 2024 at 07:08:09 gives "05-03-2024-07-08-09".
std::string FormatStartTime(LocalTime time) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    const TimeOfDay clock = SplitDay(time);
    char text[64];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d-%02ld-%02ld-%02ld", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()), clock.hours, clock.minutes,
                  clock.seconds);
    return text;
}

// Written by hand: this runs for every entry, and the fields are always two digits.
std::string FormatEntryTime(LocalTime time) {
    const TimeOfDay clock = SplitDay(time);
    std::string text = "00-00-00";
    const long fields[] = {clock.hours, clock.minutes, clock.seconds};
    // Each field fills two places, three apart, and the dashes stay: for minutes, i is 1, so 42
    // puts '4' at index 3 and '2' at index 4.
    for (std::size_t i = 0; i < 3; ++i) {
        text[i * 3] = static_cast<char>('0' + fields[i] / 10);
        text[i * 3 + 1] = static_cast<char>('0' + fields[i] % 10);
    }
    return text;
}

}  // namespace VimoUtils::Common::Logging::File
