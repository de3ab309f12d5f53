/*
 * Buffers a player's events and later delivers them in push order, one batch per raiseAll() call.
 */
#include "engine/video/video_event_queue.h"

#include "engine/video/video_player.h"

namespace engine {

void VideoEventQueue::push(VideoEventKind kind, VideoError error, std::string detail) {
    pending_.push_back({kind, error, std::move(detail)});
}

void VideoEventQueue::raiseAll(const VideoPlayer& player) {
    if (pending_.empty()) return;
    // Handlers may push while the loop runs: taking the batch out first keeps the iterated vector
    // unchanged and leaves their events for the next call.
    auto due = std::move(pending_);
    pending_.clear();
    const auto generation = generation_;
    for (const auto& e : due) {
        if (generation != generation_) return;
        switch (e.kind) {
            case VideoEventKind::Prepared: player.prepared.raise(); break;
            case VideoEventKind::FirstFrame: player.firstFrameReady.raise(); break;
            case VideoEventKind::Finished: player.finished.raise(); break;
            case VideoEventKind::Error: player.errorOccurred.raise(e.error, e.detail); break;
        }
    }
}

void VideoEventQueue::clear() {
    pending_.clear();
    // Emptying pending_ cannot reach a batch that raiseAll() has already moved out; the changed
    // number stops it.
    ++generation_;
}

}  // namespace engine
