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
    const int pixels = static_cast<int>(kButtonSize * 100);
    engine::GameObject& button =
        clickableSprite(world, name, engine::shapes::circle(pixels, {1, 1, 1, 0.92f}), {}, nullptr, kFrameOrder)
            .gameObject();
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
    if (options.relisten) frame.relistenButton = &addRelistenButton(world);
    engine::GameObject& slot = world.createObject("Hearts");
    keepAtScreenPlace(slot, kHeartsPlace);
    frame.heartsSlot = &slot.transform();
    frame.hearts = placeHearts(world, slot.transform(), options.hearts);
    return frame;
}

std::string_view characterPictureName(Character character) {
    switch (character) {
        case Character::Elf: return "elf";
        case Character::Fairy: return "zana";
        case Character::Bear: return "urs";
        case Character::Mouse: return "soarece";
    }
    return "elf";
}

engine::GameObject& characterLooks(engine::World& world, Character character, const std::string& name,
                                   engine::Vec3 position, float height, engine::Transform* parent) {
    engine::GameObject& looks = world.createObject(name, parent);
    looks.transform().setLocalPosition(position);
    const std::string_view picture = characterPictureName(character);
    pictures::pictureObject(world, picture, name + "Look", {}, height, &looks.transform());
    engine::GameObject& cheering = world.createObject(name + "Cheering", &looks.transform());
    pictures::pictureObject(world, picture, name + "CheeringLook", {0, height * 0.05f, 0}, height * 1.1f,
                            &cheering.transform());
    pictures::pictureObject(world, "sparkles", name + "Sparkles", {height * 0.45f, height * 0.45f, -0.01f},
                            height * 0.5f, &cheering.transform(), 1);
    cheering.setActive(false);
    return looks;
}

VimoUtils::GameUtil::LifeHUD& addHeartsDisplay(const GameFrame& frame) {
    engine::GameObject& slot = frame.heartsSlot->gameObject();
    slot.setActive(false);
    auto& display = slot.addComponent<VimoUtils::GameUtil::LifeHUD>();
    for (engine::SpriteRenderer* heart : frame.hearts) display.hearts.emplace_back(heart);
    slot.setActive(true);
    return display;
}

}  // namespace demo::games
