/*
 * Fills the world's scene registry: names are tied to builder functions, which run when a scene is
 * loaded and not during registration. The fixed scenes are registered directly, while the pack's
 * games go through registerGameScenes, which finds a builder by the scene's kind. The daily limit
 * is hooked up here too, so its screen can appear over whichever scene is active.
 */
#include "content/demo/demo_product.h"

#include <nlohmann/json.hpp>

#include "content/demo/capitol_scene.h"
#include "content/demo/daily_limit_screen.h"
#include "content/demo/exercise/exercise_scene.h"
#include "content/demo/game_scenes.h"
#include "content/demo/games/game_functions.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/magazine/magazine_scene.h"
#include "content/demo/menu_scene.h"
#include "content/demo/pack/pack_scenes.h"
#include "content/demo/parent_view_scene.h"
#include "content/demo/pictures/picture_sheet_scene.h"
#include "content/demo/song_scene.h"
#include "content/demo/startup_scene.h"
#include "content/demo/video_player_controls.h"
#include "engine/core/world.h"
#include "src/interface/game/game_scene_name.h"
#include "src/interface/scene_names.h"
#include "src/video/video_player_scene.h"

namespace demo {

namespace {
// The pack says which game scenes exist; each is built by its kind's builder from its level file.
// A scene of a kind this program does not know is left out (the pack check names it).
void registerGameScenes(engine::World& world, const ProductFile& product) {
    pack::PackFaults faults;
    for (const pack::PackScene& scene : pack::readPackScenes(nlohmann::json::parse(product.json), faults))
        for (const games::GameFunctions& game : games::gameFunctions())
            if (game.facts.kind == scene.kind) {
                // The builder and the level are copied into the lambda, because it runs at load
                // time, long after the loop variables it takes them from are gone.
                world.scenes().registerScene(
                    scene.name, [build = game.build, level = scene.level](engine::World& w) { build(w, level); });
                // Leaves only the inner loop: the first builder of the kind is taken, and the next
                // pack scene follows.
                break;
            }
}
}  // namespace

void registerScenes(engine::World& world, const ProductFile& product) {
    namespace SceneNames = VimoUtils::Interface::SceneNames;
    auto& scenes = world.scenes();
    watchDailyLimit(world);
    // Captures a copy of the product, so the start-up scene can be built after the caller's object
    // is gone.
    scenes.registerScene(kStartupScene, [product](engine::World& w) { buildStartupScene(w, product); });
    scenes.registerScene(SceneNames::VIDEO_PLAYER, [](engine::World& w) {
        // The player scene is built first, as the controls are added to what it returns.
        addVideoPlayerControls(w, VimoUtils::Interface::Video::buildVideoPlayerScene(w));
    });
    // The support page address is read once, at registration, and only that part of the product is
    // kept.
    scenes.registerScene(SceneNames::MAIN_MENU,
                         [url = product.deployment().supportPageUrl](engine::World& w) { buildMenuScene(w, url); });
    scenes.registerScene(SceneNames::CHAPTER_SCREEN, buildCapitolScene);
    scenes.registerScene(kParentViewScene, buildParentViewScene);
    scenes.registerScene(SceneNames::DIFFICULTY_SELECTOR, buildDifficultySelector);
    scenes.registerScene(SceneNames::OUTRO, buildOutro);
    scenes.registerScene(std::string(pictures::kPictureSheetScene), pictures::buildPictureSheet);
    registerGameScenes(world, product);
    scenes.registerScene(games::game_menu::kGameMenuScene, games::game_menu::buildGameMenuScene);
    scenes.registerScene(std::string(kSongScene), buildSongScene);
    // The name is made by the same function the chapter screen uses to look up a game's scene, so
    // the two agree for kExerciseGame.
    scenes.registerScene(VimoUtils::Interface::gameSceneName(kExerciseGame.chapter, kExerciseGame.game),
                         buildExerciseScene);
    scenes.registerScene(std::string(kMagazineScene), buildMagazineScene);
}

}  // namespace demo
