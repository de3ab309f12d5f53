#pragma once
// Watches what a replay must do again: every scene load and every log line of the frame loop
// (lines from other threads are outside work and are not replayed), each with its frame. The
// session's folders are written as <data>, <documents>, <appdata> and <assets>, so that a replay
// in other folders logs the same lines.
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/session_file.h"
#include "engine/core/event.h"

namespace engine {
class World;
}

namespace app {

class SessionMarks {
public:
    enum class Kind { Scene, Log };
    using Sink = std::function<void(Kind, const SessionMark&)>;

    // Call on the main thread, after the world's platform folders are configured.
    SessionMarks(engine::World& world, Sink sink);
    ~SessionMarks();
    SessionMarks(const SessionMarks&) = delete;
    SessionMarks& operator=(const SessionMarks&) = delete;

private:
    std::string withoutFolders(std::string text) const;

    engine::World& world_;
    Sink sink_;
    std::thread::id mainThread_;
    std::vector<std::pair<std::string, std::string>> folders_;  // (path, placeholder), longest first
    engine::EventToken sceneToken_ = 0, logToken_ = 0;
};

}  // namespace app
