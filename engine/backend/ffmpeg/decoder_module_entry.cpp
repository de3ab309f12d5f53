// The decoder module's entry; everything else in the module stays hidden.
#include <exception>
#include <type_traits>

#include "engine/backend/ffmpeg/decoder_module.h"
#include "engine/backend/ffmpeg/threaded_media_decoder.h"

extern "C" __attribute__((visibility("default"))) engine::ffmpeg::MediaDecoder* vimo_open_media_decoder(
    const char* file, const engine::ffmpeg::MediaDecoder::Options* options) {
    static_assert(std::is_same_v<decltype(&vimo_open_media_decoder), engine::ffmpeg::OpenDecoderFunction>);
    try {
        return new engine::ffmpeg::ThreadedMediaDecoder(file, *options);
    } catch (const std::exception&) {
        return nullptr;  // no thread or no memory: the player reports the file as not loaded
    }
}
