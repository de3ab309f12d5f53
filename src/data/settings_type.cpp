/*
 * Maps settings to their storage keys and back, using the enum value as index into one table.
 */
#include "src/data/settings_type.h"

#include <array>

namespace VimoUtils::Data {

namespace {
// Must follow the enum's order: QUALITY has value 5 and is entry 5.
constexpr std::array<std::string_view, 16> kNames = {
    "RESOLUTION",       "BACKGROUND_VOLUME",      "SFX_VOLUME",
    "VOICE_VOLUME",     "MOVIE_VOLUME",           "QUALITY",
    "PLAYED_INTRO",     "OFFLINE_VIDEO",          "GGS_ASK_STATE",
    "GGS_AUTO_LOGIN",   "PROMPT_FOR_UPDATE",      "ACCEPTED_PRIVACY_POLICY",
    "VERSION",          "MOBILE_VIDEO_LOAD_MODE", "ANDROID_VIDEO_API",
    "WINDOWS_VIDEO_API"};
}

std::string_view settingsTypeName(SettingsType type) { return kNames.at(static_cast<std::size_t>(type)); }

// Matches exactly, including case; an unknown name gives an empty result.
std::optional<SettingsType> settingsTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SettingsType>(i);
    return std::nullopt;
}

}  // namespace VimoUtils::Data
