/*
 * Replays a recorded list of events against the frame counter, while a scripted inner player
 * answers the calls about state. Each poll raises the events that have come due, and next_
 * remembers how far the list has been used.
 */
#include "app/replayed_video_player.h"

#include "engine/video/scripted_video_player.h"

namespace app {

namespace {
// Long enough that the scripted player never ends a video by itself; the recording does.
constexpr double kNeverEnds = 1e9;

std::shared_ptr<engine::VideoPlayer> quietPlayer() {
    auto player = std::make_shared<engine::ScriptedVideoPlayer>();
    player->scriptDefault({.duration = kNeverEnds, .failOnOpen = false, .decodeErrorAt = std::nullopt});
    return player;
}
}  // namespace

ReplayedVideoPlayer::ReplayedVideoPlayer(std::vector<RecordedVideoEvent> events, std::function<long long()> frame)
    : ForwardingVideoPlayer(quietPlayer()), events_(std::move(events)), frame_(std::move(frame)) {}

// The events must be sorted by frame, since the loop stops at the first later one. With events at
// frames 10, 10 and 12, a poll in frame 11 raises two and leaves the third.
void ReplayedVideoPlayer::poll() {
    inner().poll();  // its own events have no listeners
    const long long now = frame_();
    while (next_ < events_.size() && events_[next_].frame <= now) {
        // next_ moves on before the event is raised, so a listener that polls again does not get
        // it twice.
        const auto& e = events_[next_++];
        if (e.event == "prepared") {
            // Stored first, so that listeners asking for duration() get the recorded length rather
            // than the scripted one.
            duration_ = e.duration;
            prepared.raise();
        } else if (e.event == "firstFrame") {
            firstFrameReady.raise();
        } else if (e.event == "finished") {
            finished.raise();
        } else if (e.event == "error") {
            errorOccurred.raise(static_cast<engine::VideoError>(e.error), e.detail);
        }
    }
}

}  // namespace app
