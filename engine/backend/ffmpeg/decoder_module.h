#pragma once
// The one function the decoder module exports: a new decoder of `file`, or none when it cannot
// be made. The caller deletes it (through MediaDecoder's virtual destructor) before it lets the
// module go.
#include "engine/backend/ffmpeg/media_decoder.h"

namespace engine::ffmpeg {

inline constexpr const char* kOpenDecoderSymbol = "vimo_open_media_decoder";
using OpenDecoderFunction = MediaDecoder* (*)(const char* file, const MediaDecoder::Options* options);

}  // namespace engine::ffmpeg
