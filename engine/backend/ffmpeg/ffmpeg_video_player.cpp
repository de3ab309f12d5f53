/*
 * Plays one video by steering a decoder and keeping a clock that picks the picture to show. open()
 * creates the decoder; poll() takes its notices, which mark the video prepared or failed, and
 * raises the queued events. update() carries out a waiting seek, moves the clock, presents the due
 * frame and then looks for the end. The audio thread comes in through readAudio(), which shares
 * the decoder under audioMutex_ and reads soundOn_ and volume_ as atomics.
 */
#include "engine/backend/ffmpeg/ffmpeg_video_player.h"

#include <algorithm>

#include "engine/video/video_path.h"

namespace engine::ffmpeg {

FfmpegVideoPlayer::FfmpegVideoPlayer(Options options) : options_(std::move(options)) {}

FfmpegVideoPlayer::~FfmpegVideoPlayer() { close(); }

// Keeps the main thread's flag and the atomic copy read by the audio thread in step, so playing_
// should be changed only through here.
void FfmpegVideoPlayer::setPlaying(bool playing) {
    playing_ = playing;
    soundOn_.store(playing);
}

void FfmpegVideoPlayer::open(std::string_view path, bool autoStart) {
    close();
    // Set after close(), which clears it.
    autoStart_ = autoStart;
    auto file = resolveVideoPath(options_.assetsFolder, path);
    if (!file) {
        failed_ = true;
        // Only queued here; the listener hears of it at the next poll(), which raises events even
        // when there is no decoder.
        events_.push(VideoEventKind::Error, VideoError::LoadFailed,
                     "not a video path inside the assets folder: " + std::string(path));
        return;
    }
    MediaDecoder::Options decoding;
    decoding.audioRate = options_.audioRate;
    decoding.decoderThreads = options_.decoderThreads;
    decoding.frameQueueCapacity = std::max<std::size_t>(1, options_.frameQueueCapacity);
    std::string error;
    auto decoder = DecoderLibrary::open(*file, decoding, error);
    if (!decoder) {
        failed_ = true;
        events_.push(VideoEventKind::Error, VideoError::LoadFailed, error);
        return;
    }
    std::lock_guard lock(audioMutex_);
    decoder_ = std::move(decoder);
}

void FfmpegVideoPlayer::close() {
    // Drops events of the old video that were not raised yet, so they are not taken for the next
    // one's.
    events_.clear();
    seeks_.reset();
    setPlaying(false);
    prepared_ = autoStart_ = finished_ = failed_ = hasSound_ = false;
    clock_ = duration_ = frameDuration_ = 0.0;
    // Back to serial 0: currentFrame() returns null and the next picture counts as a first frame
    // again.
    frame_ = {};
    DecoderLibrary::Decoder old;
    {
        std::lock_guard lock(audioMutex_);
        old = std::move(decoder_);
    }
    // Joins the worker outside the lock so the audio callback is not held up meanwhile; the
    // last decoder to go takes the module with it.
    old.reset();
}

void FfmpegVideoPlayer::play() {
    if (!decoder_ || failed_) return;
    if (!prepared_) {
        // Not prepared yet, so the wish is kept and takeNotices() starts playback when the file
        // has opened.
        autoStart_ = true;
        return;
    }
    // A finished video starts over, unless a seek is already waiting; then that seek decides where
    // play goes on.
    if (finished_ && !seeks_.pending()) seeks_.request(0.0);
    setPlaying(true);
}

void FfmpegVideoPlayer::pause() {
    // Also cancels a start that is still waiting for the file to open.
    autoStart_ = false;
    setPlaying(false);
}

void FfmpegVideoPlayer::stop() {
    pause();
    // update() carries this out even while paused.
    if (decoder_) seeks_.request(0.0);
}

void FfmpegVideoPlayer::seek(double seconds) {
    if (decoder_) seeks_.request(seconds);
}

double FfmpegVideoPlayer::withinFile(double seconds) const {
    // Files that do not state their length can still be sought forwards.
    return duration_ > 0.0 ? std::clamp(seconds, 0.0, duration_) : std::max(seconds, 0.0);
}

// A waiting seek is reported at once: after seek(12) in a 10 s file this gives 10, before the
// decoder has moved.
double FfmpegVideoPlayer::currentTime() const { return withinFile(seeks_.pending().value_or(clock_)); }

void FfmpegVideoPlayer::takeNotices() {
    for (auto& notice : decoder_->takeNotices()) {
        switch (notice.kind) {
            case MediaDecoder::NoticeKind::Opened: {
                const auto& info = decoder_->info();
                prepared_ = true;
                duration_ = info.duration;
                frameDuration_ = info.frameDuration;
                hasSound_ = info.hasAudio;
                events_.push(VideoEventKind::Prepared);
                if (autoStart_) setPlaying(true);
                break;
            }
            case MediaDecoder::NoticeKind::OpenFailed:
            case MediaDecoder::NoticeKind::DecodeFailed:
                // Stays set until close(); meanwhile play() and update() do nothing.
                failed_ = true;
                setPlaying(false);
                events_.push(VideoEventKind::Error,
                             notice.kind == MediaDecoder::NoticeKind::OpenFailed ? VideoError::LoadFailed
                                                                                 : VideoError::DecodeFailed,
                             std::move(notice.detail));
                break;
        }
    }
}

void FfmpegVideoPlayer::poll() {
    if (decoder_) takeNotices();
    events_.raiseAll(*this);
}

// With sound, the audio clock leads. While audio is stalled the later of the two times wins: from
// 2.00 with a step of 0.02, sound heard up to 2.10 gives 2.10, and up to 1.95 gives 2.02.
double FfmpegVideoPlayer::advancedClock(double realDt) const {
    const double byFrames = clock_ + realDt;
    if (!hasSound_) return byFrames;
    // While no sound flows the frame time leads, but never behind the sound already heard.
    const double heard = decoder_->audioClock();
    return decoder_->audioStalled() ? std::max(byFrames, heard) : heard;
}

void FfmpegVideoPlayer::update(double realDt) {
    if (!decoder_ || !prepared_ || failed_) return;
    // Comes before the clock moves, so this frame's step starts from the new position.
    if (auto target = seeks_.take(clock_)) {
        clock_ = withinFile(*target);
        decoder_->seek(clock_);
        finished_ = false;
        ++seeksCarriedOut_;
    }
    if (playing_) clock_ = advancedClock(realDt);
    // Presented before the end test, which depends on the frame now showing.
    present();
    if (playing_ && reachedEnd()) {
        setPlaying(false);
        finished_ = true;
        clock_ = withinFile(clock_);
        events_.push(VideoEventKind::Finished);
    }
}

void FfmpegVideoPlayer::present() {
    // Read first, because takeDueFrame() is handed frame_ to fill. Zero means nothing has been
    // shown since the last close().
    const auto serial = frame_.serial;
    if (!decoder_->takeDueFrame(clock_, serial == 0, frame_)) return;
    // framesShown_ is not reset between videos, so a new video's frames do not repeat an earlier
    // serial.
    frame_.serial = ++framesShown_;
    if (serial == 0) events_.push(VideoEventKind::FirstFrame);
}

bool FfmpegVideoPlayer::reachedEnd() const {
    if (!decoder_->videoEnded() || (hasSound_ && !decoder_->audioEnded())) return false;
    // The last picture keeps its full time: at pts 9.96 with 0.04 per frame the end comes at
    // 10.00, less a sliver for rounding. If no picture ever came, the end of the streams is
    // enough.
    return frame_.serial == 0 || clock_ >= frame_.pts + frameDuration_ - 1e-6;
}

int FfmpegVideoPlayer::readAudio(float* out, int frames) {
    VideoPlayer::readAudio(out, frames);
    // Held for the whole read, so close() cannot take the decoder away halfway.
    std::lock_guard lock(audioMutex_);
    if (!decoder_ || !soundOn_.load() || !out || frames <= 0) return 0;
    const int got = decoder_->readAudio(out, frames);
    const float gain = volume_.load();
    // Two samples per stereo frame: 512 frames scale 1024 floats. Only the frames delivered are
    // touched, with one gain for the whole block.
    std::for_each(out, out + 2 * static_cast<std::ptrdiff_t>(got), [gain](float& s) { s *= gain; });
    return got;
}

}  // namespace engine::ffmpeg
