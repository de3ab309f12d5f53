/*
 * Plays the program unattended, tapping from the main menu through the chapters until none is
 * left. One component lives across scene changes; its update waits for the current scene to
 * settle, then act handles the menu, chapter screen and video player itself and hands other scenes
 * to the driver registered under their name. A scene without a driver gets no action. The chapter
 * screen records a chapter as played, and the main menu picks the first one not recorded, so the
 * two together move the road forward and end it.
 */
#include "content/demo/autoplay_road.h"

#include "content/demo/exercise/exercise_scene.h"
#include "content/demo/game_scenes.h"
#include "content/demo/games/game_functions.h"
#include "content/demo/games/game_menu/game_menu_driver.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/magazine/magazine_scene.h"
#include "content/demo/song_scene.h"
#include "content/demo/tap.h"
#include "engine/core/world.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/playback_failures.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/scene_names.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"

namespace demo {

namespace {
namespace SceneNames = VimoUtils::Interface::SceneNames;
using VimoUtils::Interface::InterfacePlayList::ActionList;

// Time for the loading screen to clear before the child taps, and before trying again.
constexpr double kSettleSeconds = 1.5;
// An action that leaves the scene unchanged is repeated after this time, so a driver can be called
// several times in one visit.
constexpr double kRetrySeconds = 4.0;
}  // namespace

// The object must be kept across scenes, or the first scene change would take the road with it.
// The stream is only borrowed and has to stay open as long as the road writes to it.
AutoplayRoad& AutoplayRoad::start(engine::World& world, std::FILE* out) {
    auto& object = world.createObject("AUTOPLAY");
    world.keepAcrossScenes(object);
    auto& road = object.addComponent<AutoplayRoad>();
    road.out_ = out;
    road.addGameDriver(VimoUtils::Interface::gameSceneName(kExerciseGame.chapter, kExerciseGame.game), playExercise);
    for (const games::GameFunctions& game : games::gameFunctions()) road.addGameDriver(game.facts.scene, game.play);
    // The tour's progress spans several visits to the menu scene, so it is kept in the road and
    // captured by reference.
    road.addGameDriver(games::game_menu::kGameMenuScene, [&road](engine::World& w) { road.menuTour_.visit(w); });
    road.addGameDriver(SceneNames::DIFFICULTY_SELECTOR, chooseMediumDifficulty);
    road.addGameDriver(SceneNames::OUTRO, continueFromOutro);
    road.addGameDriver(std::string(kSongScene), leaveSongScene);
    road.addGameDriver(std::string(kMagazineScene), browseMagazine);
    return road;
}

bool AutoplayRoad::hasFirstChapterDriver(int game) const {
    return drivers_.count(VimoUtils::Interface::gameSceneName(1, game)) > 0;
}

// Counts from zero, with -1 for no stop; callers add one for the object name, so chapter 0 is
// tapped as "cap1".
int AutoplayRoad::gameMenuChapter() {
    const auto stop = games::game_menu::gameMenuStop();
    return stop ? stop->chapter : -1;
}

void AutoplayRoad::start() {
    listen(world().scenes().sceneLoaded, [this](const std::string& scene) {
        std::fprintf(out_, "navigation: %s\n", scene.c_str());
        std::fflush(out_);
    });
    // Failures are collected as well as printed, because the closing line depends on their number;
    // those after the end are ignored.
    listen(VimoUtils::Interface::PlaybackFailures::Reported, [this](const std::string& failure) {
        if (finished_) return;
        failures_.push_back(failure);
        std::fprintf(out_, "failed: %s\n", failure.c_str());
        std::fflush(out_);
    });
}

void AutoplayRoad::update() {
    if (finished_) return;
    const auto& scenes = world().scenes();
    const double now = world().time().unscaledTime;
    if (scenes.activeSceneName() != scene_) {
        scene_ = scenes.activeSceneName();
        enteredAt_ = now;
        // Negative means no action yet in this scene. Entered at 10.0 s, a scene gets its first
        // action from 11.5 s and, if still active, the next from 15.5 s.
        lastActAt_ = -1;
    }
    if (scenes.loading() || now - enteredAt_ < kSettleSeconds) return;
    if (lastActAt_ >= 0 && now - lastActAt_ < kRetrySeconds) return;
    lastActAt_ = now;
    act(scene_);
}

void AutoplayRoad::act(const std::string& scene) {
    auto& w = world();
    if (scene == SceneNames::MAIN_MENU) {
        // A game opened from the game menu ends here: back to the menu before the next chapter.
        if (menuTour_.started() && !menuTour_.finished() && gameMenuChapter() >= 0) {
            tapObject(w, "cap" + std::to_string(gameMenuChapter() + 1));
            return;
        }
        // With chapters 0 and 1 recorded, this taps "cap3". Nothing is recorded here, so a tap
        // without effect is simply repeated.
        for (int chapter = 0; chapter < ActionList::chapterCount(); ++chapter)
            if (!chaptersPlayed_.count(chapter)) {
                tapObject(w, "cap" + std::to_string(chapter + 1));
                return;
            }
        finished_ = true;
        if (failures_.empty()) std::fprintf(out_, "road completed: %d chapters\n", ActionList::chapterCount());
        else
            std::fprintf(out_, "road ended: %zu things could not be played\n", failures_.size());
        std::fflush(out_);
    } else if (scene == SceneNames::CHAPTER_SCREEN) {
        actInChapterScreen();
    } else if (scene == SceneNames::VIDEO_PLAYER) {
        // An end video waits for the child's choice: go on.
        auto* player = VimoUtils::Interface::Video::FullscreenPlayer::Instance();
        // While the button is hidden nothing happens, and the next retry looks again.
        if (player && player->continueButton && player->continueButton->visible()) player->continueButton->click();
    } else if (auto it = drivers_.find(scene); it != drivers_.end()) {
        it->second(w);
    }
}

void AutoplayRoad::actInChapterScreen() {
    auto& w = world();
    const int chapter = ActionList::currentChapterIndex;
    // The insert succeeds only the first time, which starts the chapter. Later calls go back, by
    // way of the game menu if its tour is unfinished in this chapter and the walk back succeeds.
    if (chaptersPlayed_.insert(chapter).second) tapObject(w, "PlayButton");
    else if (!(chapter == gameMenuChapter() && menuTour_.started() && !menuTour_.finished() &&
               games::game_menu::walkBackToGameMenu(w)))
        tapObject(w, "BackButton");
}

}  // namespace demo
