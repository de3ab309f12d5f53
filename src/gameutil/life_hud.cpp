#include "src/gameutil/life_hud.h"

#include <string>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "src/gameutil/heart_picture.h"
#include "src/gameutil/life_hud_element.h"

namespace VimoUtils::GameUtil {

void LifeHUD::awake() {
    _currentLifes = static_cast<int>(hearts.size());
    _livesLost = 0;
    lifeHUDElements.clear();
    for (LifeHUDElement* element : gameObject().getComponentsInChildren<LifeHUDElement>())
        lifeHUDElements.emplace_back(element);
}

int LifeHUD::decreaseLifes() {
    ++_livesLost;
    if (--_currentLifes < 0) {
        _currentLifes = 0;
        engine::ConsoleLog::error("Lives tryed to diip below 0. Bug?");
    }
    // A display without hearts (or fewer than its count) still counts lives.
    if (static_cast<std::size_t>(_currentLifes) < hearts.size())
        if (engine::SpriteRenderer* heart = hearts[static_cast<std::size_t>(_currentLifes)].get())
            heart->setEnabled(false);
    for (auto& element : lifeHUDElements)
        if (element) element->LostLife();
    return _currentLifes;
}

void LifeHUD::setHeartSprite(const engine::SpritePtr& sprite) {
    for (auto& heart : hearts)
        if (heart) heart->setSprite(sprite);
}

void LifeHUD::remapReferences(const engine::ReferenceMap& map) {
    for (auto& heart : hearts) map.remap(heart);
    for (auto& element : lifeHUDElements) map.remap(element);
}

LifeHUD& createLifeHUD(engine::World& world, int heartCount, engine::SpritePtr heart, engine::Transform* parent) {
    if (!heart) heart = paintedHeart();
    engine::GameObject& display = world.createObject("LifeHUD", parent);
    display.setActive(false);
    const float spacing = heart->worldSize().x * 1.1f;
    std::vector<engine::Ref<engine::SpriteRenderer>> hearts;
    for (int i = 0; i < heartCount; ++i) {
        engine::GameObject& h = world.createObject("Heart" + std::to_string(i), &display.transform());
        h.transform().setLocalPosition({spacing * static_cast<float>(i), 0, 0});
        auto& renderer = h.addComponent<engine::SpriteRenderer>();
        renderer.setSprite(heart);
        hearts.emplace_back(renderer);
    }
    auto& hud = display.addComponent<LifeHUD>();
    hud.hearts = std::move(hearts);
    display.setActive(true);
    return hud;
}

}  // namespace VimoUtils::GameUtil
