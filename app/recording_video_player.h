#pragma once
// Passes a real player's events on and writes each to the recording with its frame.
#include <functional>

#include "app/forwarding_video_player.h"
#include "app/session_file.h"

namespace app {

class RecordingVideoPlayer final : public ForwardingVideoPlayer {
public:
    RecordingVideoPlayer(std::shared_ptr<engine::VideoPlayer> inner, int playerIndex, SessionWriter& writer,
                         std::function<long long()> frame);

private:
    void record(nlohmann::json line);

    int index_;
    SessionWriter& writer_;
    std::function<long long()> frame_;
};

}  // namespace app
