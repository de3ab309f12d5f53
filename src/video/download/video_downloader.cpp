/*
 * Maps download states to message keys and refuses to start the component.
 */
#include "src/video/download/video_downloader.h"

#include "src/common/exceptions.h"

namespace VimoUtils::Interface::Android {

std::string_view VideoDownloader::messageKey(State state) {
    switch (state) {
        case State::CEHCK_NOT_RUN: return VIDEO_CEHCK_NOT_RUN;
        case State::ERROR: return VIDEO_ERROR;
        case State::COULD_NOT_VERIFY: return VIDEO_COULD_NOT_VERIFY;
        // These states have no message, so they leave the switch for the empty key; without a
        // default label, compilers can warn about an unhandled new state.
        case State::FILES_VERIFIED:
        case State::NO_SPACE: break;
    }
    return {};
}

void VideoDownloader::SafeStart() { throw InvalidOperationException("Video download has been deprecated!"); }

}  // namespace VimoUtils::Interface::Android
