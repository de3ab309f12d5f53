/*
 * Builds the game menu and finds its place in the chapter playlists. buildGameMenuScene sets up
 * camera, background and title, then one InterfaceClickableObjectsManager, then a button for each
 * entry of kGames, whose pointer events are passed on to that manager. The back button takes
 * another way: its click runs backToChapter, which asks gameMenuStop for the menu's playlist
 * entry, moves the playlist there and requests the chapter screen.
 */
#include "content/demo/games/game_menu/game_menu_scene.h"

#include "content/demo/chapter_items.h"
#include "content/demo/games/game_backgrounds.h"
#include "content/demo/games/game_menu/game_menu_grid.h"
#include "content/demo/pictures/picture_library.h"
#include "content/demo/scene_parts.h"
#include "content/demo/star_row.h"
#include "content/demo/voices/spoken_name.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "src/events/pointer_subscription.h"
#include "src/games/game_menu/game_button.h"
#include "src/games/game_menu/interface_clickable_button.h"
#include "src/games/game_menu/interface_clickable_objects_manager.h"
#include "src/games/game_menu/shiny_reflect.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/scene_names.h"

namespace demo::games::game_menu {

namespace {
constexpr engine::Color kButtonColour{0.16f, 0.45f, 0.75f, 1};

// Hangs picture, name and stars on the button as children and multiplies their offsets and sizes
// by `scale`, so the button shrinks as one. At scale 1 the button is 3.4 high and its edges lie
// 1.7 from the centre; the picture, 2.1 high and 0.35 up, reaches from -0.7 to 1.4, which leaves
// the name at -1.25 free below it.
void addGameButton(engine::World& world, InterfaceClickableObjectsManager& manager, const GameFacts& game,
                   engine::Vec2 centre, float scale) {
    engine::GameObject& button = createButton(world, gameButtonName(game.game), "", {centre.x, centre.y, 0},
                                              kMenuButtonSize * scale, kButtonColour);
    pictures::pictureObject(world, game.picture, button.name() + "Picture", {0, 0.35f * scale, 0}, 2.1f * scale,
                            &button.transform(), 1);
    // The label is made first and hung on the button after, so its offset counts from the button's
    // centre like the picture's.
    createLabel(world, button.name() + "Name", std::string(game.name), {0, -1.25f * scale, 0}, 4.5f * scale,
                {1, 1, 1, 1})
        .gameObject()
        .transform()
        .setParent(&button.transform(), false);
    starRow(world, button.transform(), button.name() + "Star", bestStarsOf(game.scene), {0, 1.62f * scale},
            0.5f * scale, 2);
    button.addComponent<ShinyReflect>();
    button.addComponent<InterfaceClickableButton>();
    button.addComponent<GameButton>();
    voices::speakName(button, menuGameClip(game.game));
    // The lambda keeps the manager by reference, so the manager has to live as long as the
    // subscription.
    VimoUtils::Events::listenToPointer(manager, &button,
                                       [&manager](engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
                                           using VimoUtils::Events::MouseEventType;
                                           if (type == MouseEventType::ENTER)
                                               manager.OnClickableButtonEnterEvent(target);
                                           if (type == MouseEventType::CLICK)
                                               manager.OnClickableButtonClickEvent(target);
                                       });
}

// Back to the menu's chapter with the menu's tile marked, however the menu was reached (the
// playlist, its tile, a scene opened by name).
void backToChapter() {
    using VimoUtils::Interface::InterfacePlayList::ActionList;
    const auto stop = gameMenuStop();
    // With the menu in no playlist there is no chapter to return to, so the main menu is loaded
    // instead.
    if (!stop) {
        VimoUtils::Interface::Navigation::Navigator::getInstance().LoadLevel(
            VimoUtils::Interface::SceneNames::MAIN_MENU);
        return;
    }
    // Both indexes are set before the request goes out, so the playlist already points at the
    // menu's entry when navigation answers it.
    ActionList::currentChapterIndex = stop->chapter;
    ActionList::chapterAt(stop->chapter)->currentIndex = stop->entry;
    namespace Nav = VimoUtils::Interface::Events;
    Nav::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        Nav::makeNavigationRequest(Nav::NavigationTargetType::CAPITOL));
}
}  // namespace

// Searches chapter by chapter and returns the first entry whose target is the menu scene, with
// both indexes from 0: the third entry of the first chapter gives {0, 2}. Empty when no chapter
// lists it.
std::optional<MenuStop> gameMenuStop() {
    using VimoUtils::Interface::InterfacePlayList::ActionList;
    for (int chapter = 0; chapter < ActionList::chapterCount(); ++chapter) {
        const auto& actions = ActionList::chapterAt(chapter)->actions;
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i].target == kGameMenuScene) return MenuStop{chapter, static_cast<int>(i)};
    }
    return std::nullopt;
}

std::string gameButtonName(int game) { return "game" + std::to_string(game); }

void buildGameMenuScene(engine::World& world) {
    createSceneCamera(world, {0.55f, 0.8f, 0.95f, 1});
    gameBackground(world, GameTheme::Meadow);
    createLabel(world, "Title", "Alege un joc!", {0, 4.1f, 0}, 8, {0.1f, 0.2f, 0.45f, 1});

    auto& managerObject = world.createObject("GameMenu");
    auto& manager = managerObject.addComponent<InterfaceClickableObjectsManager>();
    manager.occurrenceType = OccurrenceType::SCALE;
    manager.easeType = engine::Ease::OutBack;
    manager.scaleDuration = 0.5f;
    manager.delay = 0.2f;
    manager.enterFXClip = voices::loadGameSound(world, voices::GameSound::Tap);
    manager.clickFXClip = voices::loadGameSound(world, voices::GameSound::Good);
    manager.onLoadClip = voices::loadVoice(world, "alege_jocul");
    manager.onLoadSoundclipVolume = 1;
    manager.buttonMouseEnterVolume = 0.6f;

    const MenuGrid grid = menuGrid(kGames.size());
    for (std::size_t i = 0; i < kGames.size(); ++i)
        addGameButton(world, manager, kGames[i], menuButtonCentre(grid, i), grid.scale);

    // Spans x from -8.3 to -5.5, inside the laid-out half width of about 8.89.
    engine::GameObject& back =
        createButton(world, "Back", "◀ Înapoi", {-6.9f, 4.1f, 0}, {2.8f, 1.4f}, {0.5f, 0.5f, 0.55f, 1});
    VimoUtils::Events::listenToPointer(manager, &back, [](engine::GameObject*, VimoUtils::Events::MouseEventType type) {
        if (type == VimoUtils::Events::MouseEventType::CLICK) backToChapter();
    });
}

}  // namespace demo::games::game_menu
