/*
 * Keeps one shared event system alive and ties it to a manager object in the current world. Start
 * requests bring up the navigator before they are raised, while completion reports go straight to
 * the subscribed handlers. Tokens from the add calls belong to the system that gave them, and a
 * reset replaces that system with a new one.
 */
#include "src/interface/navigation/navigation_event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "src/interface/navigation/navigation_event_manager.h"
#include "src/interface/navigation/navigator.h"

namespace VimoUtils::Interface::Events {

std::shared_ptr<NavigationEventSystem> NavigationEventSystem::getInstance() {
    if (!instance) instance = std::make_shared<NavigationEventSystem>();
    instance->checkOrCreateManager();
    return instance;
}

void NavigationEventSystem::reset() {
    // Others may still hold the old system through their shared pointer, so it is emptied before
    // being replaced.
    if (instance) {
        instance->manager.reset();
        instance->navigationStartEvent_.clear();
        instance->navigationCompleteEvent_.clear();
    }
    instance = std::make_shared<NavigationEventSystem>();
}

void NavigationEventSystem::checkOrCreateManager() {
    // The reference reads as empty until a manager is hosted. Without a world it stays empty, and
    // the next getInstance tries again.
    if (manager) return;
    engine::World* world = engine::World::currentOrNull();
    if (!world) return;
    auto& host = world->createObject(NavigationEventManager::OBJECT_NAME);
    manager.reset(&host.addComponent<NavigationEventManager>());
}

void NavigationEventSystem::dispatchNavivigationStartEvent(const NavigationParamsPtr& param) {
    // This call creates the navigator or subscribes it to the live system; otherwise the first
    // request could be raised with nobody there to load the scene.
    Navigation::Navigator::getInstance();
    navigationStartEvent_.raise(param);
}

void NavigationEventSystem::dispatchNavivigationCompleteEvent(const NavigationParamsPtr& param) {
    navigationCompleteEvent_.raise(param);
}

engine::EventToken NavigationEventSystem::addNavigationStartHandler(NavigationDelegate handler) {
    return navigationStartEvent_.add(std::move(handler));
}
void NavigationEventSystem::removeNavigationStartHandler(engine::EventToken token) {
    navigationStartEvent_.remove(token);
}
engine::EventToken NavigationEventSystem::addNavigationCompleteHandler(NavigationDelegate handler) {
    return navigationCompleteEvent_.add(std::move(handler));
}
void NavigationEventSystem::removeNavigationCompleteHandler(engine::EventToken token) {
    navigationCompleteEvent_.remove(token);
}

namespace {
const engine::ProcessReset resetForNextRun(&NavigationEventSystem::reset);
}  // namespace

}  // namespace VimoUtils::Interface::Events
