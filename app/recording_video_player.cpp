/*
 * Listens to the inner player's four events, writes each as a line of the session and then raises
 * the same event on itself. Listeners of this player thus see what the real one did.
 */
#include "app/recording_video_player.h"

namespace app {

RecordingVideoPlayer::RecordingVideoPlayer(std::shared_ptr<engine::VideoPlayer> inner, int playerIndex,
                                           SessionWriter& writer, std::function<long long()> frame)
    : ForwardingVideoPlayer(std::move(inner)), index_(playerIndex), writer_(writer), frame_(std::move(frame)) {
    // The inner player lives as long as this one, so its handlers need no removing.
    auto& real = this->inner();
    // Each handler writes before it raises, so the event's line precedes anything its listeners
    // write in response.
    real.prepared.add([this] {
        record({{"event", "prepared"}, {"duration", this->inner().duration()}});
        prepared.raise();
    });
    real.firstFrameReady.add([this] {
        record({{"event", "firstFrame"}});
        firstFrameReady.raise();
    });
    real.finished.add([this] {
        record({{"event", "finished"}});
        finished.raise();
    });
    real.errorOccurred.add([this](engine::VideoError error, const std::string& detail) {
        record({{"event", "error"}, {"error", static_cast<int>(error)}, {"detail", detail}});
        errorOccurred.raise(error, detail);
    });
}

// Adds the fields common to all events: the type, the current frame and the index that tells
// several players' lines apart. The writer is held by reference and must outlive this player.
void RecordingVideoPlayer::record(nlohmann::json line) {
    line["type"] = "video";
    line["f"] = frame_();
    line["player"] = index_;
    writer_.write(line);
}

}  // namespace app
