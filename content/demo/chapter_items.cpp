/*
 * Pairs the elements of a chapter screen with a picture name and a spoken clip name; it hands out
 * names only and loads nothing. Lessons share one picture and differ by clip, while a game is
 * looked up in kGames first, then in kOtherGames, and otherwise gets a generic answer.
 */
#include "content/demo/chapter_items.h"

#include <algorithm>
#include <array>

#include "content/demo/games/game_menu/game_menu_scene.h"

namespace demo {

namespace {
using VimoUtils::Interface::CapitolInterface::CapElementType;

constexpr const char* kLessonPicture = "televizor";
constexpr const char* kGamePicture = "balon";  // a game the lists below do not know yet

struct OtherGame {
    int chapter;
    int game;
    const char* picture;
    const char* clip;
};
// The games of the later chapters: the exercise, the song and the magazine.
constexpr std::array kOtherGames{OtherGame{2, 3, "mar", "joc_socotim"}, OtherGame{2, 4, "toba", "joc_cantecul"},
                                 OtherGame{3, 5, "carte", "joc_revista"}};
}  // namespace

ChapterItem gameMenuItem() { return {"popice", "toate_jocurile"}; }

std::string menuGameClip(int game) { return "nume_joc_" + std::to_string(game); }

ChapterItem chapterItem(int chapter, CapElementType type, int id) {
    if (type == CapElementType::LESSON) return {kLessonPicture, "lectia_" + std::to_string(id)};
    const auto& games = games::kGames;
    auto found = std::find_if(games.begin(), games.end(),
                              [chapter, id](const auto& g) { return g.chapter == chapter && g.game == id; });
    if (found != games.end()) return {std::string(found->picture), menuGameClip(id)};
    for (const OtherGame& g : kOtherGames)
        if (g.chapter == chapter && g.game == id) return {g.picture, g.clip};
    // Reached by a game in neither list: number 9 would show "balon" and say "jocul_9", so a new
    // game has a tile before it is listed.
    return {kGamePicture, "jocul_" + std::to_string(id)};
}

}  // namespace demo
