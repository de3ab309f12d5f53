/*
 * Converts a whole buffer with one libsamplerate call, returning nothing for unusable input or a
 * failed conversion.
 */
#include "engine/audio/pcm_resampler.h"

#include <samplerate.h>

#include <cmath>

namespace engine {

std::optional<PcmBuffer> resamplePcm(const PcmBuffer& source, int targetRate) {
    if (source.sampleRate <= 0 || targetRate <= 0 || source.channels <= 0) return std::nullopt;
    const double ratio = static_cast<double>(targetRate) / source.sampleRate;
    if (src_is_valid_ratio(ratio) == 0) return std::nullopt;

    PcmBuffer out;
    out.sampleRate = targetRate;
    out.channels = source.channels;
    // An empty source is no failure: it gives an empty buffer at the target rate.
    if (source.frames() == 0) return out;

    // Rounds up and adds a spare frame: 1000 frames from 44100 to 48000 Hz come to about 1088.4,
    // so room is made for 1090.
    const long outFrames = static_cast<long>(std::ceil(static_cast<double>(source.frames()) * ratio)) + 1;
    out.samples.resize(static_cast<std::size_t>(outFrames) * static_cast<std::size_t>(source.channels));
    SRC_DATA data{};
    data.data_in = source.samples.data();
    data.input_frames = static_cast<long>(source.frames());
    data.data_out = out.samples.data();
    data.output_frames = outFrames;
    data.end_of_input = 1;
    data.src_ratio = ratio;
    if (src_simple(&data, SRC_SINC_FASTEST, source.channels) != 0) return std::nullopt;
    // Cuts the buffer to the frames really produced, or the unused room would play as trailing
    // silence.
    out.samples.resize(static_cast<std::size_t>(data.output_frames_gen) * static_cast<std::size_t>(source.channels));
    return out;
}

}  // namespace engine
