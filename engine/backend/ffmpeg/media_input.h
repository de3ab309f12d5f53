#pragma once
// Reads and decodes one file on the thread that owns it: pictures come out as RGBA, sound as
// interleaved float stereo at the requested rate. Not thread-safe; the decoder thread owns it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/ffmpeg/media_info.h"
#include "engine/video/video_frame.h"

namespace engine::ffmpeg {

// Receives decoded output. Returning false abandons the rest of the current packet
// (the decoder is stopping or seeking).
class MediaSink {
public:
    // A picture buffer to reuse (its contents are overwritten), or an empty one.
    virtual std::vector<std::uint8_t> spareBuffer() { return {}; }
    virtual bool video(VideoFrame&& frame) = 0;
    virtual bool audio(const float* interleavedStereo, int frames, double pts) = 0;

protected:
    ~MediaSink() = default;
};

class MediaInput {
public:
    struct Options {
        int audioRate = 0;       // 0: the file's sound is skipped
        int decoderThreads = 0;  // 0: one a core, at most four
    };
    enum class Step { More, End, Failed };

    // Opens `file`, or returns none and sets `error`. `interrupted` aborts blocking reads.
    static std::unique_ptr<MediaInput> open(const std::filesystem::path& file, Options options,
                                            std::function<bool()> interrupted, std::string& error);
    ~MediaInput();

    const MediaInfo& info() const;
    // Reads one packet and hands what it decodes to `sink`.
    Step decodeNext(MediaSink& sink);
    // Why the last step failed.
    const std::string& failure() const;
    // Continues from `seconds`; output before it is dropped.
    void seek(double seconds);

    struct Impl;

private:
    explicit MediaInput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ffmpeg
