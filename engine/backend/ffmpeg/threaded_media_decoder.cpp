/*
 * Runs a MediaInput on a worker thread and shares its output with the main and audio threads. The
 * worker pushes pictures and sound through Sink, which blocks while the queues are full; taking a
 * picture or reading sound makes room and wakes it. One mutex guards the queues and flags, and one
 * condition variable announces every change. A seek empties the queues and raises a serial number,
 * so output still being decoded for the old position is refused. Stop is an atomic flag because
 * the file reader polls it without the mutex.
 */
#include "engine/backend/ffmpeg/threaded_media_decoder.h"

#include <algorithm>
#include <utility>

#include "engine/backend/ffmpeg/av_handles.h"
#include "engine/backend/ffmpeg/media_input.h"

namespace engine::ffmpeg {

namespace {
constexpr std::size_t kStretch = 4;
}

void ThreadedMediaDecoder::FifoFreer::operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }

// Hands the worker's output to the queues, waiting for room; gives up on stop or a newer seek.
class ThreadedMediaDecoder::Sink final : public MediaSink {
public:
    explicit Sink(ThreadedMediaDecoder& d) : d_(d) {}
    // Set from serial_ before each decoding step. A difference means a seek has come since, so the
    // output is stale.
    std::uint64_t serial = 0;

    std::vector<std::uint8_t> spareBuffer() override {
        std::lock_guard lock(d_.mutex_);
        if (d_.spareBuffers_.empty()) return {};
        auto buffer = std::move(d_.spareBuffers_.back());
        d_.spareBuffers_.pop_back();
        return buffer;
    }

    bool video(VideoFrame&& frame) override {
        std::unique_lock lock(d_.mutex_);
        // Lets audioStalled() report that no sound can come while the worker is held here. A
        // caller whose clock follows the sound would otherwise wait for it, take no picture and so
        // never free the worker.
        d_.waitingForPictureRoom_ = true;
        d_.changed_.wait(lock, [&] { return abandoned() || d_.pictureRoom(); });
        d_.waitingForPictureRoom_ = false;
        if (abandoned()) return false;
        d_.frames_.push_back(std::move(frame));
        d_.changed_.notify_all();
        return true;
    }

    bool audio(const float* samples, int frames, double pts) override {
        std::unique_lock lock(d_.mutex_);
        d_.changed_.wait(lock, [&] { return abandoned() || d_.soundRoom(); });
        if (abandoned()) return false;
        // The time is set only when the buffer was empty. After that readAudio moves it on by what
        // it takes.
        if (d_.fifoFrames() == 0) d_.fifoPts_ = pts;
        void* planes[1] = {const_cast<float*>(samples)};
        av_audio_fifo_write(d_.fifo_.get(), planes, frames);
        d_.changed_.notify_all();
        return true;
    }

private:
    // Call with mutex_ held.
    bool abandoned() const { return d_.stop_.load() || d_.seekPending_ || serial != d_.serial_; }
    ThreadedMediaDecoder& d_;
};

ThreadedMediaDecoder::ThreadedMediaDecoder(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options) {
    if (options_.audioRate > 0) {
        // 48000 Hz and 0.5 seconds give 24000 frames. This is only the starting size: the FIFO
        // grows when soundRoom() lets more in.
        const int frames = std::max(1, static_cast<int>(options_.audioRate * options_.audioBufferSeconds));
        fifo_.reset(av_audio_fifo_alloc(AV_SAMPLE_FMT_FLT, 2, frames));
    }
    // Started last, since run() uses the members set up above at once.
    worker_ = std::thread([this] { run(); });
}

ThreadedMediaDecoder::~ThreadedMediaDecoder() {
    {
        // Setting the flag under the mutex keeps the worker from testing it just before and then
        // sleeping through the wake-up.
        std::lock_guard lock(mutex_);
        stop_.store(true);
    }
    changed_.notify_all();
    worker_.join();
}

void ThreadedMediaDecoder::pushNotice(NoticeKind kind, std::string detail) {
    std::lock_guard lock(mutex_);
    notices_.push_back({kind, std::move(detail)});
    // Both failure kinds end the input for good, because run() returns after them.
    if (kind != NoticeKind::Opened) {
        inputEnded_ = true;
        failed_ = true;
    }
    changed_.notify_all();
}

void ThreadedMediaDecoder::run() {
    std::string error;
    auto input = MediaInput::open(
        file_, {options_.audioRate, options_.decoderThreads}, [this] { return stop_.load(); }, error);
    if (!input) {
        pushNotice(NoticeKind::OpenFailed, error);
        return;
    }
    // Written without the lock. Pushing and taking the Opened notice under the mutex is what makes
    // it visible to the main thread.
    info_ = input->info();
    if (info_.hasAudio && !fifo_) {
        pushNotice(NoticeKind::OpenFailed, "out of memory");
        return;
    }
    pushNotice(NoticeKind::Opened, {});
    Sink sink(*this);
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // After the end of the input the worker sleeps here, and a seek can still bring it
            // back.
            changed_.wait(lock, [&] { return stop_.load() || seekPending_ || !inputEnded_; });
            if (stop_.load()) return;
            sink.serial = serial_;
            if (seekPending_) {
                seekPending_ = false;
                const double target = seekTarget_;
                // Seeking may read the file, so the other threads must not wait on the mutex
                // meanwhile. A newer seek is picked up on the next turn of the loop.
                lock.unlock();
                input->seek(target);
                continue;
            }
        }
        const auto step = input->decodeNext(sink);
        if (step == MediaInput::Step::Failed) {
            pushNotice(NoticeKind::DecodeFailed, input->failure());
            return;
        }
        if (step == MediaInput::Step::End) {
            std::lock_guard lock(mutex_);
            // A seek made during the step has already cleared inputEnded_. Setting it now would
            // mark the new position as finished.
            if (sink.serial == serial_ && !seekPending_) inputEnded_ = true;
            changed_.notify_all();
        }
    }
}

int ThreadedMediaDecoder::fifoFrames() const { return fifo_ ? av_audio_fifo_size(fifo_.get()) : 0; }

// Call with mutex_ held. With 6 pictures, 48000 Hz and 0.5 seconds, the limit rises from 6 to 24
// while fewer than 6000 sound frames are buffered.
bool ThreadedMediaDecoder::pictureRoom() const {
    const std::size_t limit = options_.frameQueueCapacity;
    const bool soundLow = info_.hasAudio && fifoFrames() < options_.audioRate * options_.audioBufferSeconds / 4;
    return frames_.size() < limit || (soundLow && frames_.size() < kStretch * limit);
}

// Call with mutex_ held. The same settings allow 24000 frames, or up to 96000 while the picture
// queue is empty. The check comes before a whole block is written, so the buffer can end up
// slightly above.
bool ThreadedMediaDecoder::soundRoom() const {
    const int limit = static_cast<int>(options_.audioRate * options_.audioBufferSeconds);
    const bool picturesLow = info_.hasVideo && frames_.empty();
    return fifoFrames() < limit || (picturesLow && fifoFrames() < static_cast<int>(kStretch) * limit);
}

std::vector<MediaDecoder::Notice> ThreadedMediaDecoder::takeNotices() {
    std::lock_guard lock(mutex_);
    return std::exchange(notices_, {});
}

// With pictures at 0.00, 0.04 and 0.08 and a clock of 0.05, the loop moves out the first, then
// replaces it with the second and keeps the third. `evenIfEarly` applies only to the first turn,
// so at most one early picture is taken.
bool ThreadedMediaDecoder::takeDueFrame(double clock, bool evenIfEarly, VideoFrame& out) {
    constexpr double kSlack = 1e-6;
    std::unique_lock lock(mutex_);
    bool took = false;
    while (!frames_.empty() && (frames_.front().pts <= clock + kSlack || (evenIfEarly && !took))) {
        // Reusing picture buffers spares clearing and faulting in megabytes per picture.
        if (!out.pixels.empty() && spareBuffers_.size() < 2) spareBuffers_.push_back(std::move(out.pixels));
        out = std::move(frames_.front());
        frames_.pop_front();
        took = true;
    }
    if (took) changed_.notify_all();
    return took;
}

bool ThreadedMediaDecoder::videoEnded() const {
    std::lock_guard lock(mutex_);
    return inputEnded_ && !failed_ && frames_.empty();
}

bool ThreadedMediaDecoder::audioStalled() const {
    std::lock_guard lock(mutex_);
    return fifoFrames() == 0 && (inputEnded_ || waitingForPictureRoom_);
}

void ThreadedMediaDecoder::seek(double seconds) {
    {
        std::lock_guard lock(mutex_);
        ++serial_;
        seekPending_ = true;
        seekTarget_ = seconds;
        frames_.clear();
        if (fifo_) av_audio_fifo_reset(fifo_.get());
        // audioClock() reports the target at once, before any new sound arrives.
        fifoPts_ = seconds;
        // After a failure no worker is left to reach an end again, so the flag stays set.
        if (!failed_) inputEnded_ = false;
    }
    changed_.notify_all();
}

int ThreadedMediaDecoder::readAudio(float* out, int frames) {
    int got = 0;
    {
        std::lock_guard lock(mutex_);
        if (!fifo_ || frames <= 0) return 0;
        void* planes[1] = {out};
        got = std::max(0, av_audio_fifo_read(fifo_.get(), planes, frames));
        // 480 frames at 48000 Hz move the clock by 0.01 seconds.
        fifoPts_ += got / static_cast<double>(options_.audioRate);
    }
    if (got > 0) changed_.notify_all();
    return got;
}

double ThreadedMediaDecoder::audioClock() const {
    std::lock_guard lock(mutex_);
    return fifoPts_;
}

bool ThreadedMediaDecoder::audioEnded() const {
    std::lock_guard lock(mutex_);
    return inputEnded_ && !failed_ && fifoFrames() == 0;
}

void ThreadedMediaDecoder::waitForOutput() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stop_.load() || inputEnded_ || !frames_.empty() || fifoFrames() > 0; });
}

}  // namespace engine::ffmpeg
