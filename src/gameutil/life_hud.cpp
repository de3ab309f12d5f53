/*
 * Keeps the count of lives and shows it as a row of hearts. Losing a life hides the last visible
 * heart at once, leaves a short-lived fading copy in its place and tells the LifeHUDElement
 * children. The copies are tracked in going, so callers can ask whether one is still on screen.
 * createLifeHUD builds a whole display in code, for scenes that bring none.
 */
#include "src/gameutil/life_hud.h"

#include <algorithm>
#include <string>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/gameutil/heart_picture.h"
#include "src/gameutil/life_hud_element.h"

namespace VimoUtils::GameUtil {

void LifeHUD::awake() {
    // The number of lives is the length of hearts, empty entries included, so the list must be
    // filled before awake runs.
    _currentLifes = static_cast<int>(hearts.size());
    _livesLost = 0;
    lifeHUDElements.clear();
    for (LifeHUDElement* element : gameObject().getComponentsInChildren<LifeHUDElement>())
        lifeHUDElements.emplace_back(element);
}

int LifeHUD::decreaseLifes() {
    ++_livesLost;
    // The new count is also the index of the heart to hide: from 3 lives it drops to 2 and
    // hearts[2] goes. At zero it is held there, which keeps the index valid, though _livesLost
    // still rises and the elements are still told.
    if (--_currentLifes < 0) {
        _currentLifes = 0;
        engine::ConsoleLog::error("Lives tryed to diip below 0. Bug?");
    }
    // A display without hearts (or fewer than its count) still counts lives.
    if (static_cast<std::size_t>(_currentLifes) < hearts.size())
        if (engine::SpriteRenderer* heart = hearts[static_cast<std::size_t>(_currentLifes)].get()) {
            // Tested before the heart is disabled, so one already hidden does not fade a second
            // time.
            if (heart->enabled()) showGoing(*heart);
            heart->setEnabled(false);
        }
    for (auto& element : lifeHUDElements)
        if (element) element->LostLife();
    return _currentLifes;
}

// The heart itself is gone at once (the count is what the game reads); a copy in its place swells and
// fades, so the child sees which heart went.
void LifeHUD::showGoing(const engine::SpriteRenderer& heart) {
    if (!heart.gameObject().activeInHierarchy() || !heart.sprite()) return;
    // Drops references to copies already destroyed, so the list does not grow with each lost life.
    std::erase_if(going, [](const engine::Ref<engine::GameObject>& g) { return !g; });
    engine::GameObject& ghost = world().createObject("HeartGoing", heart.transform().parent());
    ghost.transform().setPosition(heart.transform().position());
    // The local scale can be copied as it is because both objects share a parent.
    ghost.transform().setLocalScale(heart.transform().localScale());
    auto& look = ghost.addComponent<engine::SpriteRenderer>();
    look.setSprite(heart.sprite());
    look.setColor(heart.color());
    look.setSortingLayerName(heart.sortingLayerName());
    look.setSortingOrder(heart.sortingOrder() + 1);
    going.emplace_back(&ghost);
    // The tween holds a Ref, not a bare pointer, since the copy may be destroyed before the tween
    // ends.
    engine::Ref<engine::SpriteRenderer> shown(&look);
    const engine::Vec3 from = ghost.transform().localScale();
    const engine::Color colour = heart.color();
    engine::tweens::custom(ghost, kHeartGoingSeconds, {},
                           [shown, from, colour](float t) {
                               engine::SpriteRenderer* r = shown.get();
                               if (!r) return;
                               // Halfway, at t = 0.5, the copy is 1.3 times its first size and
                               // half as opaque; it ends at 1.6 times and fully transparent.
                               r->transform().setLocalScale(from * (1 + 0.6f * t));
                               r->setColor({colour.r, colour.g, colour.b, colour.a * (1 - t)});
                           })
        .setEase(engine::Ease::Linear)
        .setOnComplete([shown] {
            if (engine::SpriteRenderer* r = shown.get()) r->world().destroy(r->gameObject());
        });
}

// A finished copy leaves an empty reference until the next loss, so the test is for a live one,
// not for a non-empty list.
bool LifeHUD::heartGoing() const {
    return std::any_of(going.begin(), going.end(), [](const engine::Ref<engine::GameObject>& g) { return bool(g); });
}

bool LifeHUD::anyHeartGoing(engine::World& world) {
    for (LifeHUD* hud : world.findObjectsOfType<LifeHUD>())
        if (hud->heartGoing()) return true;
    return false;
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
    // Kept inactive while it is built, so that awake does not run before hearts is filled and
    // count zero lives.
    display.setActive(false);
    // One heart's width plus a tenth as the gap: the painted heart is 1.28 units wide, so hearts
    // stand 1.408 apart.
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
