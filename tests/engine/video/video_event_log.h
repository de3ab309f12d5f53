/*
 * Subscribes to four player signals on construction and turns each into a short text, so a test
 * can compare or search plain strings.
 */
#pragma once
// Records a player's events in the order they were raised.
#include <string>
#include <vector>

#include "engine/video/video_player.h"

struct VideoEventLog {
    std::vector<std::string> events;
    std::string lastErrorDetail;

    // The handlers capture this, so the log must stay at its address for as long as the player can
    // raise events.
    explicit VideoEventLog(engine::VideoPlayer& p) {
        p.prepared.add([this] { events.push_back("prepared"); });
        p.firstFrameReady.add([this] { events.push_back("first frame"); });
        p.finished.add([this] { events.push_back("finished"); });
        p.errorOccurred.add([this](engine::VideoError e, const std::string& detail) {
            events.push_back(std::string("error ") + engine::videoErrorName(e));
            lastErrorDetail = detail;
        });
    }
    bool has(const std::string& e) const {
        for (const auto& x : events)
            if (x == e) return true;
        return false;
    }
};
