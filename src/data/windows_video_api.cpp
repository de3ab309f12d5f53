/*
 * Converts between the video API enum and its names through a table indexed by enum value.
 */
#include "src/data/windows_video_api.h"

#include <array>
#include <string>

#include "src/common/exceptions.h"

namespace VimoUtils::Data {

namespace {
// Entry order must match the enum's values, since both directions cast the index.
constexpr std::array<std::string_view, 4> kNames = {"FORCE_DIRECTSHOW_NO_HW", "FORCE_DIRECTSHOW_HW", "FORCE_MF_NO_HW",
                                                    "FORCE_MF_HW"};
}

std::string_view windowsVideoAPIName(WindowsVideoAPI api) { return kNames.at(static_cast<std::size_t>(api)); }

// Matches exactly, including case, and throws for anything else, even empty text.
WindowsVideoAPI parseWindowsVideoAPI(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<WindowsVideoAPI>(i);
    throw ArgumentException("Requested value '" + std::string(name) + "' was not found.", "value");
}

}  // namespace VimoUtils::Data
