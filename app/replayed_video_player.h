#pragma once
// Plays nothing of its own: raises the events a recorded player raised, in the frames it raised
// them, over a scripted player that keeps the calls' state (open, playing, the time).
#include <functional>
#include <vector>

#include "app/forwarding_video_player.h"
#include "app/session_file.h"

namespace app {

class ReplayedVideoPlayer final : public ForwardingVideoPlayer {
public:
    ReplayedVideoPlayer(std::vector<RecordedVideoEvent> events, std::function<long long()> frame);

    double duration() const override { return duration_ > 0 ? duration_ : ForwardingVideoPlayer::duration(); }
    void poll() override;

private:
    std::vector<RecordedVideoEvent> events_;
    std::size_t next_ = 0;
    std::function<long long()> frame_;
    double duration_ = 0;
};

}  // namespace app
