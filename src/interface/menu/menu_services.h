#pragma once
// What the main menu needs from parts it cannot depend on or that are written elsewhere: the video
// player's broken-playback flags (wired by the app), the offline video check, the framework camera and
// the clock. Each entry has a harmless default; the owners replace them when they land, tests replace
// them to observe and script.
#include <cstdint>
#include <functional>

namespace VimoUtils::Interface {

struct MenuServices {
    // FullscreenPlayer.VideoPlayerRepeatedFail
    std::function<bool()> videoPlayerRepeatedFail;
    std::function<void()> clearVideoPlayerRepeatedFail;
    // FullscreenPlayer.IsRetryAfterRepeatedFail = true
    std::function<void()> allowRetryAfterRepeatedFail;
    // VideoServices.keepsVideoFailureMemory: a debug run leaves the stored logo count alone.
    std::function<bool()> keepsVideoFailureMemory;
    // VideoDownloader.VideoState == CEHCK_NOT_RUN
    std::function<bool()> offlineVideoCheckNotRun;
    // VIMOCam: fit the camera to the screen's new aspect.
    std::function<void()> adaptCameraAspect;
    // Seconds since the Unix epoch, UTC.
    std::function<std::int64_t()> unixTimeNow;

    MenuServices();
    static MenuServices& get();
    // Back to the defaults (tests).
    static void reset();
};

}  // namespace VimoUtils::Interface
