#pragma once
// The frame every demo game scene shares: its painted background, the close button (top right), the
// relisten button (top left), the hearts (top middle), all kept in place for 16:9 and 4:3 windows,
// and the hearts display (`LifeHUD`) the game takes its hearts from.
#include <string>
#include <vector>

#include "content/demo/games/game_backgrounds.h"
#include "content/demo/games/game_layout.h"
#include "engine/core/math.h"

namespace VimoUtils::GameUtil {
class LifeHUD;
}
namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
class World;
}  // namespace engine

namespace demo::games {

struct GameFrameOptions {
    int hearts = 3;
    bool relisten = true;  // games that speak no question leave it out
};

struct GameFrame {
    engine::GameObject* background = nullptr;      // the scene's own "Background"; a name lookup could find
                                                   // another scene's object of that name (the loading screen's)
    engine::GameObject* closeButton = nullptr;     // "Close", leaves the game (`GameCloseButton`)
    engine::GameObject* relistenButton = nullptr;  // "Relisten", marked `RelistenButton`; the game handles taps
    engine::Transform* heartsSlot = nullptr;       // "Hearts", the hearts display's object
    std::vector<engine::SpriteRenderer*> hearts;   // in order
    VimoUtils::GameUtil::LifeHUD* heartsDisplay = nullptr;  // on `heartsSlot`, over `hearts`
};

GameFrame buildGameFrame(engine::World& world, GameTheme theme, GameFrameOptions options = {});

// A "Relisten" button marked `RelistenButton`, for scenes without the whole frame.
engine::GameObject& addRelistenButton(engine::World& world, ScreenPlace place = kRelistenButtonPlace);

// `count` hearts in a row centred on `slot`, as its children "Heart1" ...
std::vector<engine::SpriteRenderer*> placeHearts(engine::World& world, engine::Transform& slot, int count);

}  // namespace demo::games
