#pragma once
// Named scenes registered as builder functions. A load replaces every object that is not kept
// across scene changes; it takes effect at the end of the frame, and what the old scene freed goes
// back to the system.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class World;

// A background load, polled once per frame. Progress stops at 0.9 until activation is allowed.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void registerScene(const std::string& name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
    std::vector<std::string> sceneNames() const;

    // Replaces the active scene at the end of this frame. Throws std::invalid_argument for unknown names.
    void loadScene(const std::string& name);
    // Loads over the next frames; activation happens at the end of the frame it is allowed and ready.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneId() const { return activeId_; }
    // Unscaled seconds since start at which the active scene was built.
    double activeSceneStartTime() const { return activeStart_; }
    bool loading() const { return pending_ != nullptr; }

    // Raised after a scene's builder ran, with the scene's name; the place to drop per-scene caches.
    Event<const std::string&> sceneLoaded;

    // Frame loop entry points.
    void advanceBackgroundLoad();
    void activatePending();

private:
    void activate(const std::string& name);

    World& world_;
    std::map<std::string, Builder> builders_;
    std::shared_ptr<SceneLoadOperation> pending_;
    std::string activeName_;
    int activeId_ = 0;
    double activeStart_ = 0;
};

}  // namespace engine
