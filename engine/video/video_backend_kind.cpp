/*
 * Converts the playback engine choice to and from its stored integer, and to a fixed name.
 */
#include "engine/video/video_backend_kind.h"

namespace engine {

int toSettingValue(VideoBackendKind kind) { return static_cast<int>(kind); }

// Matching known numbers instead of casting means a stored 2 or -1 gives nullopt, not an enum
// value without a meaning.
std::optional<VideoBackendKind> videoBackendKindFromSetting(int value) {
    switch (value) {
        case 0: return VideoBackendKind::ExoPlayer;
        case 1: return VideoBackendKind::MediaPlayer;
        default: return std::nullopt;
    }
}

const char* videoBackendKindName(VideoBackendKind kind) {
    return kind == VideoBackendKind::MediaPlayer ? "MEDIA_PLAYER" : "EXO_PLAYER";
}

}  // namespace engine
