#pragma once
// --record FILE: writes the session as the frame loop consumes it (see session_file.h). Attach it
// right after the world was prepared and before the first scene loads (it throws when the file
// cannot be written); finish() after the last frame writes the end state.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session_file.h"
#include "app/session_marks.h"
#include "engine/core/event.h"

namespace engine {
class VideoPlayer;
class World;
}  // namespace engine

namespace app {

class SessionRecorder {
public:
    SessionRecorder(const std::filesystem::path& file, engine::World& world, const std::vector<std::string>& arguments,
                    std::uint64_t seed);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Writes the end line; gives the first write that failed, "" when all were written.
    std::string finish();

private:
    void detach();
    long long frame() const;
    void frameStarted();

    engine::World& world_;
    SessionWriter writer_;
    std::optional<SessionMarks> marks_;
    engine::EventToken frameHook_ = 0, inputToken_ = 0, probesToken_ = 0, switchToken_ = 0;
    std::function<std::shared_ptr<engine::VideoPlayer>()> realPlayers_;
    std::optional<ScreenSize> screen_;
    int players_ = 0;
    bool attached_ = false;
};

// The recorder the options ask for (--record), or none.
struct Options;
std::unique_ptr<SessionRecorder> startRecording(engine::World& world, const Options& options,
                                                const std::vector<std::string>& arguments);

}  // namespace app
