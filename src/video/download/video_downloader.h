#pragma once
// The retired offline video download. Videos ship with the application, so the download never runs:
// the shared state stays "no check was made" for the whole run, and the component refuses to start.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/common/duplicate_safe_component.h"

namespace engine::ui {
class Text;
}
namespace VimoUtils::Visual {
class ScalingBar;
}

namespace VimoUtils::Interface::Android {

class IDownloadList;

// Language keys of the download's messages.
inline constexpr std::string_view VIDEO_CEHCK_NOT_RUN = "VIDEO_CEHCK_NOT_RUN";
inline constexpr std::string_view VIDEO_ERROR = "VIDEO_ERROR";
inline constexpr std::string_view VIDEO_COULD_NOT_VERIFY = "VIDEO_COULD_NOT_VERIFY";
inline constexpr std::string_view VIDEO_DOWNLOAD_CHECK = "VIDEO_DOWNLOAD_CHECK";
inline constexpr std::string_view VIDEO_DOWNLOADING = "VIDEO_DOWNLOADING";

class VideoDownloader : public Common::DuplicateSafeComponent<VideoDownloader> {
public:
    enum class State { CEHCK_NOT_RUN = 0, FILES_VERIFIED = 1, NO_SPACE = 2, ERROR = 3, COULD_NOT_VERIFY = 4 };

    // Nothing checks or downloads in this system, so no other state can come.
    static constexpr State VideoState = State::CEHCK_NOT_RUN;

    // The language key of a state's message; empty for the states that have none.
    static std::string_view messageKey(State state);

    engine::Ref<IDownloadList> list;
    engine::Ref<engine::ui::Text> statusText;
    engine::Ref<Visual::ScalingBar> bar;

    std::vector<std::string> filesToDownload;
    std::int64_t totalToDownload = 0;
    int currentDownloadIndex = 0;
    bool downloading = false;

protected:
    // Throws: the download is deprecated. The engine logs it and the scene goes on without the component.
    void SafeStart() override;
};

}  // namespace VimoUtils::Interface::Android
