/*
 * Takes the bear through a cycle of states: MoveTo sets MOVING and tweens the walk, the end of the
 * tween sets RESSETING and starts ReturnHome, and that routine sets READY again. Other code polls
 * bearState to wait for the bear. Home is the position the object had in awake.
 */
#include "src/games/bear/bear.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/games/bear/dissolve_tween.h"
#include "src/visual/dissolve_effect.h"

namespace {
constexpr const char* kDefaultLayer = "Default";
}

Bear*& Bear::instance() {
    static Bear* bear = nullptr;
    return bear;
}

Bear* Bear::Instance() { return instance(); }

void Bear::awake() {
    if (instance() && instance() != this) {
        world().destroy(gameObject());
        return;
    }
    instance() = this;
    defaultPosition = transform().position();
    speedTimeCalculator.emplace(distance, speed);
    if (!_renderer) _renderer = gameObject().getComponentInChildren<engine::SpriteRenderer>(true);
    if (!desintegrationFX) desintegrationFX = gameObject().getComponent<VimoUtils::Visual::DissolveEffect>();
}

void Bear::onDestroy() {
    if (instance() == this) instance() = nullptr;
}

void Bear::MoveTo(engine::Vec3 movePosition) {
    bearState = BearState::MOVING;
    engine::tweens::kill(gameObject());
    // Before awake there is no calculator, and the walk takes zero seconds.
    const float seconds = speedTimeCalculator ? speedTimeCalculator->calcTime(transform().position(), movePosition) : 0;
    engine::tweens::move(gameObject(), movePosition, seconds).setEase(moveType).setOnComplete([this] {
        bearState = BearState::RESSETING;
        startRoutine(ReturnHome());
    });
}

engine::Routine Bear::ReturnHome() {
    co_await engine::Seconds{waitDelay};
    // The jump home is made at amount 1, fully dissolved; without an effect the bear just jumps
    // after the first wait. With waitDelay 1 the way home takes about 3 seconds: wait, fade out,
    // fade in.
    if (desintegrationFX) co_await engine::tweens::waitFor(dissolveTo(*desintegrationFX, 1, waitDelay));
    transform().setPosition(defaultPosition);
    if (desintegrationFX) co_await engine::tweens::waitFor(dissolveTo(*desintegrationFX, 0, waitDelay));
    // Nothing is awaited from here on, so a routine polling for READY finds the home order and
    // layer already restored.
    bearState = BearState::READY;
    setSortingOrder(defaultOrderIndex);
    setSortingLayer(defaultSortingLayerName);
}

std::string Bear::sortingLayer() const { return _renderer ? _renderer->sortingLayerName() : std::string(); }

void Bear::setSortingLayer(const std::string& name) {
    if (_renderer) _renderer->setSortingLayerName(name.empty() ? kDefaultLayer : name);
}

int Bear::sortingOrder() const { return _renderer ? _renderer->sortingOrder() : 0; }

void Bear::setSortingOrder(int order) {
    if (_renderer) _renderer->setSortingOrder(order);
}

void Bear::remapReferences(const engine::ReferenceMap& map) {
    map.remap(desintegrationFX);
    map.remap(_renderer);
}
