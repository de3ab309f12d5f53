/*
 * Converts between scene names and chapter and game numbers, and builds end video names from the
 * same numbers. Reading is lenient: each number is judged alone, so one may be present while the
 * other is empty.
 */
#include "src/interface/game/game_scene_name.h"

#include <charconv>

namespace VimoUtils::Interface {

namespace {

// The number must fill the whole piece: "3b" stops before the b and gives nothing, as do empty
// text and a value too large for int.
std::optional<int> wholeInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

GameSceneNumbers readGameSceneName(std::string_view sceneName) {
    std::string rest(sceneName);
    // For "cap2game3" this leaves "2game3"; the split at 1 then gives chapter 2 and game 3.
    for (auto at = rest.find("cap"); at != std::string::npos; at = rest.find("cap")) rest.erase(at, 3);
    const auto split = rest.find("game");
    if (split == std::string::npos) return {};
    std::string_view view(rest);
    std::string_view second = view.substr(split + 4);
    second = second.substr(0, second.find("game"));
    return {wholeInt(view.substr(0, split)), wholeInt(second)};
}

std::string gameSceneName(int chapter, int game) {
    return "cap" + std::to_string(chapter) + "game" + std::to_string(game);
}

std::string endVideoName(int chapter, int game, bool won) {
    return "c" + std::to_string(chapter) + "o" + std::to_string(game) + (won ? "g" : "b") + ".mp4";
}

}  // namespace VimoUtils::Interface
