#pragma once
// Events a player has produced and raises at its next poll. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/video/video_error.h"

namespace engine {

class VideoPlayer;

enum class VideoEventKind { Prepared, FirstFrame, Finished, Error };

class VideoEventQueue {
public:
    void push(VideoEventKind kind, VideoError error = VideoError::None, std::string detail = {});
    // Raises the queued events on `player` in order. Stops early when a handler closes or
    // reopens the player (clear() was called), so stale events never reach the new file.
    void raiseAll(const VideoPlayer& player);
    void clear();
    bool empty() const { return pending_.empty(); }

private:
    struct Entry {
        VideoEventKind kind;
        VideoError error;
        std::string detail;
    };
    std::vector<Entry> pending_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
