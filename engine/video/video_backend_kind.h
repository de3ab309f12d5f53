#pragma once
// Which phone playback engine the user picked. The value is stored in the settings, so the
// numbers are part of the save file; on Linux both kinds play through the same decoder.
#include <optional>

namespace engine {

enum class VideoBackendKind { ExoPlayer = 0, MediaPlayer = 1 };

// The stored setting value for a kind.
int toSettingValue(VideoBackendKind kind);
// The kind a stored setting value names; none for values no kind has.
std::optional<VideoBackendKind> videoBackendKindFromSetting(int value);
// "EXO_PLAYER" or "MEDIA_PLAYER".
const char* videoBackendKindName(VideoBackendKind kind);

}  // namespace engine
