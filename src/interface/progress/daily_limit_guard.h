#pragma once
// Keeps the parent's daily limit: each scene that comes up after the limit was reached raises `Reached`
// (where the content shows its goodbye screen), except the video player, so a game that ends shows its
// end video first. A world service; the choice and the day a parent lifted it are preferences.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "src/interface/progress/daily_limit.h"

namespace engine {
class World;
}

namespace VimoUtils::Interface::Progress {

class DailyLimitGuard {
public:
    static constexpr const char* SETTING = "DAILY_LIMIT_MINUTES";
    static constexpr const char* LIFTED_ON = "DAILY_LIMIT_LIFTED_ON";
    // Local date and time, as the results are stamped.
    using Clock = std::function<std::string()>;

    explicit DailyLimitGuard(engine::World& world);
    ~DailyLimitGuard();
    DailyLimitGuard(const DailyLimitGuard&) = delete;
    DailyLimitGuard& operator=(const DailyLimitGuard&) = delete;
    static DailyLimitGuard& of(engine::World& world);

    DailyLimit limit() const;
    // The parent's choice in the settings, stored at once.
    void choose(int minutes);
    // Seconds the current child played today: the results, the games left before their end in this run,
    // and the running game.
    int secondsPlayedToday() const;
    bool reached() const;
    // After the parent gate: the child goes on today.
    void liftForToday();
    void setClock(Clock clock) { clock_ = std::move(clock); }

    engine::Event<> Reached;

private:
    void sceneLoaded(const std::string& scene);
    std::string today() const;

    engine::World& world_;
    Clock clock_;
    engine::EventToken loadedToken_ = 0, endedToken_ = 0;
    // A game left without an end has no result; its time still counts (for this run).
    bool inGame_ = false, gameEnded_ = false;
    double gameStart_ = 0;
    std::string unfinishedDay_;
    double unfinishedSeconds_ = 0;
};

}  // namespace VimoUtils::Interface::Progress
