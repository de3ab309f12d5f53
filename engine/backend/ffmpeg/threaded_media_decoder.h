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

#include "engine/backend/ffmpeg/media_decoder.h"

struct AVAudioFifo;

namespace engine::ffmpeg {

class ThreadedMediaDecoder final : public MediaDecoder {
public:
    ThreadedMediaDecoder(std::filesystem::path file, Options options);
    ~ThreadedMediaDecoder() override;
    ThreadedMediaDecoder(const ThreadedMediaDecoder&) = delete;
    ThreadedMediaDecoder& operator=(const ThreadedMediaDecoder&) = delete;

    std::vector<Notice> takeNotices() override;
    const MediaInfo& info() const override { return info_; }
    bool takeDueFrame(double clock, bool evenIfEarly, VideoFrame& out) override;
    bool videoEnded() const override;
    bool audioStalled() const override;
    void seek(double seconds) override;

    int readAudio(float* out, int frames) override;
    double audioClock() const override;
    bool audioEnded() const override;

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
