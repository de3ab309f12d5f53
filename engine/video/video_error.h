#pragma once
// Why a video could not be played, as the error event reports it.

namespace engine {

enum class VideoError { None, LoadFailed, DecodeFailed };

// "NONE", "LOAD_FAILED" or "DECODE_FAILED".
const char* videoErrorName(VideoError error);

}  // namespace engine
