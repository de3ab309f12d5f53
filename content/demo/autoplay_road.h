#pragma once
// A scripted child that plays the demo's road: start-up, logo, menu, each chapter's playlist with
// every game won by its driver, every game of the game menu once more from there, and back to the
// menu. One line per navigation goes to `out`.
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/demo/games/game_menu/game_menu_driver.h"
#include "engine/core/component.h"

namespace demo {

class AutoplayRoad : public engine::Component {
public:
    // Plays a game scene to a win, tapping like a child; called again while the scene stays.
    using GameDriver = std::function<void(engine::World&)>;

    // Creates the road's object, kept across scenes, in the given world.
    static AutoplayRoad& start(engine::World& world, std::FILE* out);

    // The road reached its end; completed: and everything on it could be played.
    bool finished() const { return finished_; }
    bool completed() const { return finished_ && failures_.empty(); }
    // What could not be played, in order, named.
    const std::vector<std::string>& failures() const { return failures_; }
    void addGameDriver(const std::string& scene, GameDriver driver) { drivers_[scene] = std::move(driver); }
    bool hasFirstChapterDriver(int game) const;

protected:
    void start() override;
    void update() override;

private:
    void act(const std::string& scene);
    void actInChapterScreen();
    // The chapter whose playlist holds the game menu, or -1.
    static int gameMenuChapter();

    std::FILE* out_ = stdout;
    std::map<std::string, GameDriver> drivers_;
    games::game_menu::GameMenuTour menuTour_{[this](int game) { return hasFirstChapterDriver(game); }};
    std::set<int> chaptersPlayed_;
    std::string scene_;
    double enteredAt_ = 0;
    double lastActAt_ = -1;
    std::vector<std::string> failures_;
    bool finished_ = false;
};

}  // namespace demo
