#pragma once
// Converts PCM to another sample rate with a band-limited (sinc) converter.
#include <optional>

#include "engine/audio/pcm_buffer.h"

namespace engine {

// Nothing when the rates are out of the converter's range.
std::optional<PcmBuffer> resamplePcm(const PcmBuffer& source, int targetRate);

}  // namespace engine
