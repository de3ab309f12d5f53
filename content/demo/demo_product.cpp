#include "content/demo/demo_product.h"

#include "content/demo/capitol_scene.h"
#include "content/demo/daily_limit_screen.h"
#include "content/demo/exercise/exercise_scene.h"
#include "content/demo/game_scenes.h"
#include "content/demo/games/bear/bear_scene.h"
#include "content/demo/games/crates/crates_scene.h"
#include "content/demo/games/fairy/fairy_scene.h"
#include "content/demo/games/fairy_way/fairy_way_scene.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/games/garden/garden_scene.h"
#include "content/demo/games/jars/jars_scene.h"
#include "content/demo/games/kitchen/kitchen_scene.h"
#include "content/demo/games/leaves/leaves_scene.h"
#include "content/demo/games/letters/letter_choose_scene.h"
#include "content/demo/games/letters/letter_sort_scene.h"
#include "content/demo/games/matching/matching_scene.h"
#include "content/demo/games/mouse/mouse_scene.h"
#include "content/demo/games/soccer/soccer_scene.h"
#include "content/demo/games/vowels/vowels_scene.h"
#include "content/demo/magazine/magazine_scene.h"
#include "content/demo/menu_scene.h"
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

void registerScenes(engine::World& world, const ProductFile& product) {
    namespace SceneNames = VimoUtils::Interface::SceneNames;
    auto& scenes = world.scenes();
    watchDailyLimit(world);
    scenes.registerScene(kStartupScene, [product](engine::World& w) { buildStartupScene(w, product); });
    scenes.registerScene(SceneNames::VIDEO_PLAYER, [](engine::World& w) {
        addVideoPlayerControls(w, VimoUtils::Interface::Video::buildVideoPlayerScene(w));
    });
    scenes.registerScene(SceneNames::MAIN_MENU,
                         [url = product.deployment().supportPageUrl](engine::World& w) { buildMenuScene(w, url); });
    scenes.registerScene(SceneNames::CHAPTER_SCREEN, buildCapitolScene);
    scenes.registerScene(kParentViewScene, buildParentViewScene);
    scenes.registerScene(SceneNames::DIFFICULTY_SELECTOR, buildDifficultySelector);
    scenes.registerScene(SceneNames::OUTRO, buildOutro);
    scenes.registerScene(std::string(pictures::kPictureSheetScene), pictures::buildPictureSheet);
    scenes.registerScene(games::kitchen::kKitchenScene, games::kitchen::buildKitchenScene);
    scenes.registerScene(games::letters::kLetterChooseScene, games::letters::buildLetterChooseScene);
    scenes.registerScene(games::letters::kLetterSortScene, games::letters::buildLetterSortScene);
    scenes.registerScene(games::bear::kBearScene, games::bear::buildBearScene);
    scenes.registerScene(games::crates::kCratesScene, games::crates::buildCratesScene);
    scenes.registerScene(games::fairy_way::kFairyWayScene, games::fairy_way::buildFairyWayScene);
    scenes.registerScene(games::soccer::kSoccerScene, games::soccer::buildSoccerScene);
    scenes.registerScene(games::matching::kMatchingScene, games::matching::buildMatchingScene);
    scenes.registerScene(games::mouse::kMouseScene, games::mouse::buildMouseScene);
    scenes.registerScene(games::leaves::kLeavesScene, games::leaves::buildLeavesScene);
    scenes.registerScene(games::garden::kGardenScene, games::garden::buildGardenScene);
    scenes.registerScene(games::game_menu::kGameMenuScene, games::game_menu::buildGameMenuScene);
    scenes.registerScene(std::string(kSongScene), buildSongScene);
    scenes.registerScene(VimoUtils::Interface::gameSceneName(kExerciseGame.chapter, kExerciseGame.game),
                         buildExerciseScene);
    scenes.registerScene(std::string(kMagazineScene), buildMagazineScene);
    scenes.registerScene(VimoUtils::Interface::gameSceneName(games::kVowelsChapter, games::kVowelsGame),
                         games::buildVowelsScene);
    scenes.registerScene(VimoUtils::Interface::gameSceneName(1, games::kFairyGame), games::buildFairyScene);
    scenes.registerScene(VimoUtils::Interface::gameSceneName(games::kJarsChapter, games::kJarsGame),
                         games::buildJarsScene);
}

}  // namespace demo
