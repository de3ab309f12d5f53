#pragma once
// The real video player: FFmpeg decodes on a worker thread (in the decoder module, loaded while a
// video is open), the frame loop presents.
//
// Frame loop, main thread, once per frame: update(realDt), then poll().
// Renderer, main thread: currentFrame() is the RGBA picture to draw (aspect kept by the
//   renderer); upload it again only when its serial changed.
// Audio device: give the device's rate in Options::audioRate (or setAudioRate before open) and
//   call readAudio() from the device callback. While the file has sound and the device pulls it,
//   the sound is the master clock; otherwise update()'s time leads. With a rate given, the device
//   must keep pulling while a video plays, and stop pulling before the player is destroyed.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/backend/ffmpeg/decoder_library.h"
#include "engine/video/seek_coalescer.h"
#include "engine/video/video_event_queue.h"
#include "engine/video/video_player.h"

namespace engine::ffmpeg {

class FfmpegVideoPlayer final : public VideoPlayer {
public:
    struct Options {
        std::filesystem::path assetsFolder;
        int audioRate = 0;  // the audio device's rate; 0: no device, sound is skipped
        std::size_t frameQueueCapacity = 6;
        int decoderThreads = 0;  // 0: one a core, at most four
    };

    explicit FfmpegVideoPlayer(Options options);
    ~FfmpegVideoPlayer() override;

    // Takes effect at the next open().
    void setAudioRate(int rate) { options_.audioRate = rate; }
    // How many seeks reached the decoder (after coalescing).
    std::size_t seeksCarriedOut() const { return seeksCarriedOut_; }

    void open(std::string_view path, bool autoStart) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;
    void close() override;

    bool isOpen() const override { return decoder_ != nullptr; }
    bool isPrepared() const override { return prepared_; }
    bool isPlaying() const override { return playing_; }
    double duration() const override { return duration_; }
    double currentTime() const override;

    void setVolume(float volume) override { volume_.store(clampVideoVolume(volume)); }
    float volume() const override { return volume_.load(); }
    void setBackend(VideoBackendKind kind) override { backend_ = kind; }
    VideoBackendKind backend() const override { return backend_; }

    void update(double realDt) override;
    void poll() override;

    const VideoFrame* currentFrame() const override { return frame_.serial ? &frame_ : nullptr; }
    int readAudio(float* out, int frames) override;

private:
    void setPlaying(bool playing);
    void takeNotices();
    void present();
    bool reachedEnd() const;
    double advancedClock(double realDt) const;
    double withinFile(double seconds) const;

    Options options_;
    VideoBackendKind backend_ = VideoBackendKind::ExoPlayer;
    VideoEventQueue events_;
    SeekCoalescer seeks_;
    std::size_t seeksCarriedOut_ = 0;

    // Replaced only under audioMutex_, so the audio thread never sees it destroyed.
    DecoderLibrary::Decoder decoder_;
    std::mutex audioMutex_;
    std::atomic<bool> soundOn_{false};
    std::atomic<float> volume_{1.0f};

    bool prepared_ = false;
    bool autoStart_ = false;
    bool playing_ = false;
    bool finished_ = false;
    bool failed_ = false;
    bool hasSound_ = false;
    double clock_ = 0.0;
    double duration_ = 0.0;
    double frameDuration_ = 0.0;
    VideoFrame frame_;
    std::uint64_t framesShown_ = 0;
};

}  // namespace engine::ffmpeg
