#pragma once
// The values of the user's video settings. The numbers are stored in the settings file.

namespace VimoUtils::Interface::Video {

// Where phone videos are read from.
enum class MobileVideoPlaybackMode { FROM_PACKAGED_ASSETS = 0, FROM_FILE_SYSTEM = 1 };

// The phone playback engine.
enum class AndroidVideoAPI { EXO_PLAYER = 0, MEDIA_PLAYER = 1 };

// The desktop playback engine; desktop builds only.
enum class WindowsVideoAPI { FORCE_DIRECTSHOW_NO_HW = 0, FORCE_DIRECTSHOW_HW = 1, FORCE_MF_NO_HW = 2, FORCE_MF_HW = 3 };

}  // namespace VimoUtils::Interface::Video
