/*
 * Swaps the world's scene in two steps: a request only records a pending operation, and the frame
 * loop's later calls advance and activate it. Activation unloads the old scene's objects, runs the
 * registered builder and then tells the listeners. A newer request replaces one still pending.
 */
#include "engine/core/scene_manager.h"

#include <stdexcept>

#include "engine/core/exception_guard.h"
#include "engine/core/free_memory.h"
#include "engine/core/world.h"

namespace engine {

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

void SceneManager::registerScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    pending_ = std::make_shared<SceneLoadOperation>();
    pending_->sceneName = name;
    // Already at the activation threshold, so the next activatePending takes it without background
    // steps.
    pending_->progress = 0.9f;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
    if (!hasScene(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    pending_ = std::make_shared<SceneLoadOperation>();
    pending_->sceneName = name;
    return pending_;
}

void SceneManager::advanceBackgroundLoad() {
    // Two calls make a load ready: 0 to 0.45, then 0.9.
    if (pending_ && pending_->progress < 0.9f) pending_->progress = std::min(0.9f, pending_->progress + 0.45f);
}

void SceneManager::activatePending() {
    if (!pending_ || pending_->progress < 0.9f || !pending_->allowSceneActivation) return;
    // Emptied before activation, so a load requested by the builder or a listener becomes the new
    // pending one and is kept.
    auto op = std::move(pending_);
    pending_.reset();
    activate(op->sceneName);
    op->progress = 1;
    op->isDone = true;
}

void SceneManager::activate(const std::string& name) {
    world_.unloadSceneObjects();
    ++activeId_;
    activeName_ = name;
    activeStart_ = world_.time().unscaledTime;
    guarded("scene builder", [&] { builders_.at(name)(world_); });
    sceneLoaded.raise(name);
    // After the listeners dropped their caches of the last scene.
    returnFreeMemory();
}

}  // namespace engine
