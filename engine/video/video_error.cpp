/*
 * Turns an error kind into fixed text; None and any value outside the enum give "NONE".
 */
#include "engine/video/video_error.h"

namespace engine {

const char* videoErrorName(VideoError error) {
    switch (error) {
        case VideoError::LoadFailed: return "LOAD_FAILED";
        case VideoError::DecodeFailed: return "DECODE_FAILED";
        case VideoError::None: break;
    }
    return "NONE";
}

}  // namespace engine
