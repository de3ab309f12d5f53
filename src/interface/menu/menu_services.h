#pragma once
// What the main menu needs from parts it cannot depend on or that are written elsewhere: the video
// player's broken-playback flags (wired by the app), the offline video check, the version display, the
// language table, the code-built message box, the framework camera and the clock. Each entry has a
// harmless default; the owners replace them when they land, tests replace them to observe and script.
#include <cstdint>
#include <functional>
#include <string>

namespace VimoUtils::Interface {

// A code-built notice with one button and an optional check box.
struct FallbackNotice {
    std::string message;
    std::string buttonLabel;
    std::string toggleLabel;               // empty: no check box
    std::function<void(bool)> onPressed;  // with the check box's state
};

struct MenuServices {
    // FullscreenPlayer.VideoPlayerRepeatedFail
    std::function<bool()> videoPlayerRepeatedFail;
    std::function<void()> clearVideoPlayerRepeatedFail;
    // FullscreenPlayer.IsRetryAfterRepeatedFail = true
    std::function<void()> allowRetryAfterRepeatedFail;
    // VideoDownloader.VideoState == CEHCK_NOT_RUN
    std::function<bool()> offlineVideoCheckNotRun;
    // VersionDisplayUtility.ShowAppVersion()
    std::function<void()> showAppVersion;
    // The language table's text of a key.
    std::function<std::string(const std::string& key)> text;
    // FallbackMessageBox.Create().Show(...); false when no box could be shown.
    std::function<bool(FallbackNotice)> showFallbackNotice;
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
