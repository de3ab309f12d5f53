#pragma once
// Records every game end of the current profile: its result goes into the profile's history and its
// stars, when better than before, into the profile's score file under the game's scene name.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "src/interface/results/result_history.h"

namespace engine {
class World;
}

namespace VimoUtils::Interface {
struct GameEnd;
}

namespace VimoUtils::Interface::Progress {

class ProgressRecorder {
public:
    // Local date and time of a result, "2027-01-04 16:40:05".
    using Clock = std::function<std::string()>;

    // Starts recording into `folder` for `profile` (and makes the profile's ScoreKeeper the current one);
    // a recorder already running is replaced. Without a clock the local time is used.
    static ProgressRecorder& start(engine::World& world, std::filesystem::path folder, std::string profile,
                                   Clock clock = {});
    // Stops recording and lets the profile's ScoreKeeper go.
    static void stop();
    // Records for another profile from now on (same world, folder and clock); nothing while none runs.
    static void switchProfile(std::string profile);
    // Null while none runs.
    static ProgressRecorder* current();

    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    const ResultHistory& history() const { return history_; }
    // Raised after a result was kept.
    engine::Event<const GameResult&> recorded;

private:
    ProgressRecorder(engine::World& world, std::filesystem::path folder, std::string profile, Clock clock);
    void record(const GameEnd& end);

    engine::World& world_;
    std::filesystem::path folder_;
    ResultHistory history_;
    Clock clock_;
    engine::EventToken subscription_ = 0;
};

std::string localDateTimeNow();

}  // namespace VimoUtils::Interface::Progress
