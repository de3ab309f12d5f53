#pragma once
// What the player asks of a decoder of one file. The decoder lives in the decoder module (see
// decoder_library.h), so the player reaches it through this interface alone.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/backend/ffmpeg/media_info.h"
#include "engine/video/video_frame.h"

namespace engine::ffmpeg {

class MediaDecoder {
public:
    struct Options {
        int audioRate = 0;  // 0: the file's sound is skipped
        int decoderThreads = 0;
        std::size_t frameQueueCapacity = 6;
        double audioBufferSeconds = 0.5;
    };
    enum class NoticeKind { Opened, OpenFailed, DecodeFailed };
    struct Notice {
        NoticeKind kind;
        std::string detail;
    };

    virtual ~MediaDecoder() = default;

    // --- main thread ---
    virtual std::vector<Notice> takeNotices() = 0;
    // Valid once an Opened notice was taken.
    virtual const MediaInfo& info() const = 0;
    // Moves the latest queued picture due at `clock` into `out` (the first queued one even when
    // early if `evenIfEarly`), dropping the older ones. False when none was due.
    virtual bool takeDueFrame(double clock, bool evenIfEarly, VideoFrame& out) = 0;
    // The input ended without failing and every picture was taken.
    virtual bool videoEnded() const = 0;
    // No sound is buffered and none will come soon: the input ended, or the worker waits for
    // picture space. The caller's own clock must lead then.
    virtual bool audioStalled() const = 0;
    // Discards everything queued and continues from `seconds`.
    virtual void seek(double seconds) = 0;

    // --- audio thread ---
    // Copies up to `frames` interleaved stereo frames into `out`; returns how many.
    virtual int readAudio(float* out, int frames) = 0;
    // Time of the next sound frame readAudio would return.
    virtual double audioClock() const = 0;
    // The input ended without failing and every sound frame was read.
    virtual bool audioEnded() const = 0;
};

}  // namespace engine::ffmpeg
