/*
 * Gives the main menu's service table its default entries and keeps the one shared instance that
 * get() returns and reset() replaces.
 */
#include "src/interface/menu/menu_services.h"

#include <chrono>
#include <memory>

#include "engine/core/process_reset.h"
#include "src/common/vimo_cam.h"
#include "src/video/download/video_downloader.h"

namespace VimoUtils::Interface {

namespace {
std::unique_ptr<MenuServices>& slot() {
    static std::unique_ptr<MenuServices> services = std::make_unique<MenuServices>();
    return services;
}
}  // namespace

MenuServices::MenuServices() {
    // With this default, the menu's start never considers the failure notice and may play the
    // introduction.
    videoPlayerRepeatedFail = [] { return false; };
    clearVideoPlayerRepeatedFail = [] {};
    allowRetryAfterRepeatedFail = [] {};
    keepsVideoFailureMemory = [] { return false; };
    offlineVideoCheckNotRun = [] {
        using Android::VideoDownloader;
        return VideoDownloader::VideoState == VideoDownloader::State::CEHCK_NOT_RUN;
    };
    adaptCameraAspect = [] {
        // Without a camera instance there is nothing to adapt.
        if (auto* camera = Common::VIMOCam::Instance()) camera->updateAspect();
    };
    // Uses the system clock, not a steady one, because the menu stores the number and compares it
    // in later runs.
    unixTimeNow = [] {
        return static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    };
}

MenuServices& MenuServices::get() { return *slot(); }

void MenuServices::reset() { slot() = std::make_unique<MenuServices>(); }

namespace {
const engine::ProcessReset resetForNextRun(&MenuServices::reset);
}  // namespace

}  // namespace VimoUtils::Interface
