#include "engine/video/scripted_video_player.h"

#include <algorithm>
#include <sstream>

#include "engine/platform/regular_file.h"
#include "engine/video/video_path.h"

namespace engine {

namespace {
// Frame deltas such as 0.1 do not add up exactly; a script's times count as reached within this.
constexpr double kTimeSlack = 1e-9;

std::string describe(const char* call, double value) {
    std::ostringstream s;
    s << call << ' ' << value;
    return s.str();
}
}  // namespace

ScriptedVideoPlayer::ScriptedVideoPlayer(std::filesystem::path assetsFolder) : assetsFolder_(std::move(assetsFolder)) {}

void ScriptedVideoPlayer::script(const std::string& path, ScriptedVideo video) { scripts_[path] = video; }

void ScriptedVideoPlayer::open(std::string_view path, bool autoStart) {
    close();
    record(std::string("open ") + std::string(path) + (autoStart ? " autostart" : " paused"));
    isOpen_ = true;
    opening_ = true;
    autoStart_ = autoStart;
    auto resolved = resolveVideoPath(assetsFolder_, path);
    openedPath_ = resolved.value_or(std::filesystem::path{});
    auto found = scripts_.find(std::string(path));
    if (found == scripts_.end() && resolved) found = scripts_.find(resolved->string());
    video_ = found != scripts_.end() ? found->second : defaultVideo_;
    std::string whyNot;
    if (!resolved ||
        (requireFiles_ && !platform::isBoundedRegularFile(*resolved, platform::kMaxVideoFileBytes, whyNot)))
        video_.failOnOpen = true;
}

void ScriptedVideoPlayer::play() {
    record("play");
    if (!isOpen_) return;
    if (!prepared_) {
        // Remembered until finishOpening(), which starts playback from this flag.
        autoStart_ = true;
        return;
    }
    if (failed_) return;
    // Playing again after the end restarts at 0, unless a seek already waiting picks another
    // place.
    if (finished_ && !seeks_.pending()) seeks_.request(0.0);
    playing_ = true;
}

void ScriptedVideoPlayer::pause() {
    record("pause");
    // Also cancels a start still waiting for the file to open.
    autoStart_ = false;
    playing_ = false;
}

void ScriptedVideoPlayer::stop() {
    record("stop");
    autoStart_ = false;
    playing_ = false;
    finished_ = false;
    seeks_.reset();
    time_ = 0.0;
}

void ScriptedVideoPlayer::seek(double seconds) {
    record(describe("seek", seconds));
    if (isOpen_) seeks_.request(seconds);
}

void ScriptedVideoPlayer::close() {
    if (!isOpen_) return;
    record("close");
    resetPlayback();
}

void ScriptedVideoPlayer::resetPlayback() {
    events_.clear();
    seeks_.reset();
    openedPath_.clear();
    isOpen_ = opening_ = prepared_ = autoStart_ = playing_ = finished_ = failed_ = false;
    time_ = 0.0;
}

double ScriptedVideoPlayer::currentTime() const {
    // A waiting seek is reported as the current time at once. Before preparation duration() is 0,
    // so the result is 0 too.
    auto t = seeks_.pending().value_or(time_);
    return std::clamp(t, 0.0, duration());
}

void ScriptedVideoPlayer::setVolume(float volume) {
    record(describe("volume", volume));
    volume_ = clampVideoVolume(volume);
}

void ScriptedVideoPlayer::setBackend(VideoBackendKind kind) {
    record(std::string("backend ") + videoBackendKindName(kind));
    backend_ = kind;
}

void ScriptedVideoPlayer::update(double realDt) {
    if (!prepared_) return;
    // Comes before the playing check, so a paused video seeks as well. A seek to 15 in a 10 second
    // video lands on 10.
    if (auto target = seeks_.take(time_)) {
        time_ = std::clamp(*target, 0.0, video_.duration);
        seeksCarriedOut_.push_back(time_);
        finished_ = false;
    }
    if (!playing_) return;
    time_ += realDt;
    // Tested before the end, so an error scripted exactly at the duration is raised instead of
    // Finished.
    if (video_.decodeErrorAt && time_ + kTimeSlack >= *video_.decodeErrorAt) {
        time_ = std::min(*video_.decodeErrorAt, video_.duration);
        playing_ = false;
        failed_ = true;
        events_.push(VideoEventKind::Error, VideoError::DecodeFailed, "scripted decode error");
    } else if (time_ + kTimeSlack >= video_.duration) {
        time_ = video_.duration;
        playing_ = false;
        finished_ = true;
        events_.push(VideoEventKind::Finished);
    }
}

void ScriptedVideoPlayer::finishOpening() {
    opening_ = false;
    if (video_.failOnOpen) {
        failed_ = true;
        events_.push(VideoEventKind::Error, VideoError::LoadFailed, "scripted open failure");
        // prepared_ stays false, which keeps update() idle and play() from starting anything.
        return;
    }
    prepared_ = true;
    playing_ = autoStart_;
    events_.push(VideoEventKind::Prepared);
    events_.push(VideoEventKind::FirstFrame);
}

void ScriptedVideoPlayer::poll() {
    if (opening_) finishOpening();
    // Raised after the state is settled, so handlers of Prepared find the player prepared.
    events_.raiseAll(*this);
}

}  // namespace engine
