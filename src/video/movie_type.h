#pragma once
// How the player opens a described video.

namespace VimoUtils::Interface::Video {

// NORMAL and PACKAGED_ASSETS follow the user's mobile load mode; FORCED_TEMP_FILE always copies
// the file out of the packaged assets first.
enum class MovieType { NORMAL = 0, PACKAGED_ASSETS = 1, FORCED_TEMP_FILE = 2 };

}  // namespace VimoUtils::Interface::Video
