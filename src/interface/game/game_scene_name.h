#pragma once
// Game scenes are named "cap" + chapter + "game" + game (cap2game3); end videos and scores are named after them.
#include <optional>
#include <string>
#include <string_view>

namespace VimoUtils::Interface {

struct GameSceneNumbers {
    std::optional<int> chapter;
    std::optional<int> game;
};

// Every "cap" removed, the rest split at "game": the first piece is the chapter, the second the game.
// A piece that is not an integer stays empty; without "game" both do.
GameSceneNumbers readGameSceneName(std::string_view sceneName);
std::string gameSceneName(int chapter, int game);
// "c" + chapter + "o" + game + "g" (won) or "b" (lost) + ".mp4".
std::string endVideoName(int chapter, int game, bool won);

}  // namespace VimoUtils::Interface
