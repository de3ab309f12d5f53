#pragma once
// The child at the game menu: opens one game, or goes back to the chapter.
#include <functional>
#include <set>

namespace engine {
class World;
}

namespace demo::games::game_menu {

// Taps the button of game N.
bool openGame(engine::World& world, int game);
// Taps "Înapoi".
void leaveGameMenu(engine::World& world);

// The road's child at the game menu: each visit opens the next game of the menu not yet played
// from it, and taps "Înapoi" once every game it can play has been played.
class GameMenuTour {
public:
    // `playable`: whether a driver can win game N.
    explicit GameMenuTour(std::function<bool(int game)> playable) : playable_(std::move(playable)) {}

    void visit(engine::World& world);
    bool started() const { return visits_ > 0; }
    // Every game has been played and the menu left.
    bool finished() const { return left_; }

private:
    // 0 once none is left.
    int nextGame() const;

    std::function<bool(int)> playable_;
    std::set<int> played_;
    int visits_ = 0;
    bool left_ = false;
};

// A game opened from the menu ends on the main menu. At the chapter screen of the menu's chapter,
// this marks the menu's tile, then plays it. False when the screen shows no game menu tile.
bool walkBackToGameMenu(engine::World& world);

}  // namespace demo::games::game_menu
