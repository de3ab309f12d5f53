#pragma once
// The decoders live in a module of their own, loaded when a video opens and let go of when the
// last decoder closes: FFmpeg maps some seventy further libraries (about 19 MB resident) that the
// menus and games have no use for.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/ffmpeg/decoder_module.h"

namespace engine::ffmpeg {

class DecoderLibrary {
public:
    // Deletes the decoder, then lets go of the module it came from.
    struct Closer {
        std::shared_ptr<DecoderLibrary> library;
        void operator()(MediaDecoder* decoder) const { delete decoder; }
    };
    using Decoder = std::unique_ptr<MediaDecoder, Closer>;

    // A decoder for `file`, loading the module when no decoder holds it; none, with `error` saying
    // why, when the module cannot be loaded or the decoder not made. Any thread.
    static Decoder open(const std::filesystem::path& file, const MediaDecoder::Options& options, std::string& error);
    // Whether a decoder holds the module now.
    static bool isLoaded();
    // The module file: beside an installed program (<bin>/../lib/vimo), else the build's own.
    static std::filesystem::path moduleFile();
    // Loads this file from now on instead (tests); an empty path restores the default.
    static void setModuleFile(std::filesystem::path file);

    DecoderLibrary(const DecoderLibrary&) = delete;
    DecoderLibrary& operator=(const DecoderLibrary&) = delete;
    ~DecoderLibrary();

private:
    DecoderLibrary(void* handle, OpenDecoderFunction open) : handle_(handle), open_(open) {}
    static std::shared_ptr<DecoderLibrary> load(std::string& error);

    void* handle_;
    OpenDecoderFunction open_;
};

}  // namespace engine::ffmpeg
