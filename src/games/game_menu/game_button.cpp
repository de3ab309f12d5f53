/*
 * Opens a game or the introduction from the name of the button's own object. start() picks one
 * source of taps, sprite pointer events or the interface button, and both end in OpenGame(). There
 * the name is turned into a movie and a scene, which playMovie() hands to the navigation system.
 */
#include "src/games/game_menu/game_button.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/scene_names.h"
#include "src/video/movie_config.h"

namespace {
using VimoUtils::Interface::Events::NavigationEventSystem;
using VimoUtils::Interface::Events::NavigationTargetType;
using VimoUtils::Interface::Video::MovieConfig;
using VimoUtils::Interface::Video::MovieType;
namespace SceneNames = VimoUtils::Interface::SceneNames;

void playMovie(const std::string& movie, const std::string& scene) {
    // The navigation request says only that a movie is wanted; which one, and the scene with it,
    // is in the config, so the config has to be created first.
    MovieConfig::Create(movie, scene, SceneNames::MAIN_MENU, true, true, false, false, false,
                        MovieType::PACKAGED_ASSETS, true);
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        VimoUtils::Interface::Events::makeNavigationRequest(NavigationTargetType::MOVIE));
}
}  // namespace

// Sprite buttons take pointer events with hover; user-interface buttons report their own clicks.
void GameButton::start() {
    // The sprite is looked for in the children too and takes precedence: an object with both a
    // sprite and a button listens to pointer events alone, so one tap is not reported by two
    // sources.
    if (!gameObject().getComponentInChildren<engine::SpriteRenderer>()) {
        if (auto* button = gameObject().getComponent<engine::ui::Button>())
            listen(button->onClick, [this] { OpenGame(); });
        else
            VimoUtils::Interface::navError("Game button " + gameObject().name() +
                                           " has neither a sprite nor a button.");
        return;
    }
    mouseEventSystem = &gameObject().getOrAddComponent<VimoUtils::Events::MouseEventSystem>();
    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
    listen(mouseEventSystem->MouseEvent, [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) {
        HandleMouseEvent(target, type);
    });
}

void GameButton::HandleMouseEvent(engine::GameObject*, VimoUtils::Events::MouseEventType type) {
    if (type == VimoUtils::Events::MouseEventType::CLICK) OpenGame();
}

void GameButton::OpenGame() {
    const std::string& name = gameObject().name();
    if (name == "intro") {
        playMovie("intro.mp4", SceneNames::MAIN_MENU);
        return;
    }
    // A second tap would replace the video already on its way.
    if (VimoUtils::Interface::Navigation::Navigator::getInstance().isLoading()) return;
    std::string number = name;
    // The prefix is optional, so "game7" and "7" name the same game.
    if (number.rfind("game", 0) == 0) number.erase(0, 4);
    int game = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), game);
    // from_chars stops quietly at the first character that is not a digit, so the end must be
    // checked as well: "game12" gives 12, while "game1b" stops at the b and is refused. A bare
    // "game", a zero, a negative number and one too large for an int are refused too.
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size() || game <= 0) {
        VimoUtils::Interface::navError("Game button " + name + " does not name a game number.");
        return;
    }
    // Both names are built from the parsed number, so leading zeros vanish: "game07" leads to
    // "c1i7.mp4" and "cap1game7".
    const std::string n = std::to_string(game);
    playMovie("c1i" + n + ".mp4", "cap1game" + n);
}
