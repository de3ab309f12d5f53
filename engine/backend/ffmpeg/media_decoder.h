#pragma once
// Decodes one file on a worker thread into a bounded picture queue and a bounded sound buffer.
//
// The main thread takes pictures when they are due and asks for seeks; one audio thread pulls
// sound. Each queue has a soft limit the worker waits at, stretched (up to four times) while the
// other queue runs dry, so files whose sound and pictures are stored far apart do not stall.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/ffmpeg/media_info.h"
#include "engine/video/video_frame.h"

struct AVAudioFifo;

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

    MediaDecoder(std::filesystem::path file, Options options);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    // --- main thread ---
    std::vector<Notice> takeNotices();
    // Valid once an Opened notice was taken.
    const MediaInfo& info() const { return info_; }
    // Moves the latest queued picture due at `clock` into `out` (the first queued one even when
    // early if `evenIfEarly`), dropping the older ones. False when none was due.
    bool takeDueFrame(double clock, bool evenIfEarly, VideoFrame& out);
    // The input ended without failing and every picture was taken.
    bool videoEnded() const;
    // No sound is buffered and none will come soon: the input ended, or the worker waits for
    // picture space. The caller's own clock must lead then.
    bool audioStalled() const;
    // Discards everything queued and continues from `seconds`.
    void seek(double seconds);

    // --- audio thread ---
    // Copies up to `frames` interleaved stereo frames into `out`; returns how many.
    int readAudio(float* out, int frames);
    // Time of the next sound frame readAudio would return.
    double audioClock() const;
    // The input ended without failing and every sound frame was read.
    bool audioEnded() const;

    // Blocks until output is queued, the input ended or failed (for benchmarks and tools).
    void waitForOutput();

private:
    class Sink;
    struct FifoFreer {
        void operator()(AVAudioFifo* fifo) const;
    };

    void run();
    void pushNotice(NoticeKind kind, std::string detail);
    int fifoFrames() const;
    bool pictureRoom() const;
    bool soundRoom() const;

    const std::filesystem::path file_;
    const Options options_;
    MediaInfo info_;  // written by the worker before the Opened notice
    std::atomic<bool> stop_{false};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Notice> notices_;
    std::deque<VideoFrame> frames_;
    std::vector<std::vector<std::uint8_t>> spareBuffers_;
    std::unique_ptr<AVAudioFifo, FifoFreer> fifo_;
    double fifoPts_ = 0.0;      // time of the first buffered sound frame
    std::uint64_t serial_ = 0;  // grows with every seek; older output is dropped
    bool seekPending_ = false;
    double seekTarget_ = 0.0;
    bool inputEnded_ = false;
    bool failed_ = false;
    bool waitingForPictureRoom_ = false;

    std::thread worker_;
};

}  // namespace engine::ffmpeg
