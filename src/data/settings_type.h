#pragma once
// The stored settings; a member's name is the key its value is stored under.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace VimoUtils::Data {

enum class SettingsType : std::int32_t {
    RESOLUTION,
    BACKGROUND_VOLUME,
    SFX_VOLUME,
    VOICE_VOLUME,
    MOVIE_VOLUME,
    QUALITY,
    PLAYED_INTRO,
    OFFLINE_VIDEO,
    GGS_ASK_STATE,
    GGS_AUTO_LOGIN,
    PROMPT_FOR_UPDATE,
    ACCEPTED_PRIVACY_POLICY,
    VERSION,
    MOBILE_VIDEO_LOAD_MODE,
    ANDROID_VIDEO_API,
    WINDOWS_VIDEO_API,
};

using SettingsTypeDelegate = std::function<void(SettingsType)>;

std::string_view settingsTypeName(SettingsType type);
std::optional<SettingsType> settingsTypeFromName(std::string_view name);

}  // namespace VimoUtils::Data
