/*
 * Puts together the parts game scenes share: background, round buttons and the row of hearts with
 * its display. Each button is a white disc with an icon as its child, and both the buttons and the
 * hearts' slot are handed to keepAtScreenPlace instead of getting a fixed position. buildGameFrame
 * gathers pointers to the world's objects in a GameFrame; the two public helpers serve it and can
 * also be called alone by scenes that need just one of the parts.
 */
#include "content/demo/games/game_frame.h"

#include "content/demo/demo_sprites.h"
#include "content/demo/games/game_layout.h"
#include "content/demo/games/screen_place_anchor.h"
#include "content/demo/pictures/picture_library.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite_renderer.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/game/product_game_close_button.h"
#include "src/interface/game/relisten_button.h"

namespace demo::games {

namespace {

constexpr int kFrameOrder = 90;  // over the game, under overlays and the loading screen

// A white disc the size of a finger with a picture on it, hit-tested over the whole disc.
engine::GameObject& roundButton(engine::World& world, const std::string& name, std::string_view icon,
                                ScreenPlace place) {
    // 1.6 units give a disc of 160 pixels, so 100 pixels to a unit.
    const int pixels = static_cast<int>(kButtonSize * 100);
    engine::GameObject& button =
        clickableSprite(world, name, engine::shapes::circle(pixels, {1, 1, 1, 0.92f}), {}, nullptr, kFrameOrder)
            .gameObject();
    // The icon is 0.62 of the disc, about 0.99 units, and sits one order above it; being a child,
    // it moves with the button.
    pictures::pictureObject(world, icon, name + "Icon", {0, 0, -0.01f}, kButtonSize * 0.62f, &button.transform(),
                            kFrameOrder + 1);
    keepAtScreenPlace(button, place);
    return button;
}

}  // namespace

std::vector<engine::SpriteRenderer*> placeHearts(engine::World& world, engine::Transform& slot, int count) {
    std::vector<engine::SpriteRenderer*> hearts;
    for (int i = 0; i < count; ++i)
        hearts.push_back(&pictures::pictureObject(world, "heart", "Heart" + std::to_string(i + 1),
                                                  {heartOffset(i, count), 0, 0}, kHeartHeight, &slot, kFrameOrder));
    return hearts;
}

engine::GameObject& addRelistenButton(engine::World& world, ScreenPlace place) {
    engine::GameObject& button = roundButton(world, "Relisten", "speaker", place);
    button.addComponent<Scripts::Games::RelistenButton>();
    return button;
}

GameFrame buildGameFrame(engine::World& world, GameTheme theme, GameFrameOptions options) {
    GameFrame frame;
    frame.background = &gameBackground(world, theme);
    frame.closeButton = &roundButton(world, "Close", "close", kCloseButtonPlace);
    frame.closeButton->addComponent<Scripts::Interface::GameCloseButton>();
    // Without relisten the pointer stays null, so callers must check it before use.
    if (options.relisten) frame.relistenButton = &addRelistenButton(world);
    // The slot carries the place on screen, so the hearts keep plain offsets from it as its
    // children.
    engine::GameObject& slot = world.createObject("Hearts");
    keepAtScreenPlace(slot, kHeartsPlace);
    frame.heartsSlot = &slot.transform();
    frame.hearts = placeHearts(world, slot.transform(), options.hearts);
    // Woken once its hearts are in: it counts them when it wakes.
    slot.setActive(false);
    frame.heartsDisplay = &slot.addComponent<VimoUtils::GameUtil::LifeHUD>();
    for (engine::SpriteRenderer* heart : frame.hearts) frame.heartsDisplay->hearts.emplace_back(heart);
    slot.setActive(true);
    return frame;
}

}  // namespace demo::games
