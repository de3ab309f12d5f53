#pragma once
// The world owns the frame loop and everything global to it.
//
// Order of one frame (step):
//   1. Input and Poll hooks (input devices, web requests, video events)
//   2. fixed steps: fixedUpdate of components, then Physics hooks, once per fixed interval
//   3. start() of components that have not started
//   4. update()
//   5. routines waiting for the next frame, for time, for a predicate or for another routine
//   6. Tweens hooks
//   7. lateUpdate()
//   8. Render hooks
//   9. routines waiting for the end of the frame
//  10. deferred destroys
//  11. scene activation
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/frame_time.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"

namespace engine {

enum class FramePhase { Input, Poll, Physics, Tweens, Render, Count };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this process (the last one created and not yet destroyed).
    static World& current();
    static World* currentOrNull();

    // --- objects
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; safe to call twice.
    void destroy(GameObject& object);
    void destroy(Component& component);
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Component& component);
    // Copies a template tree; references inside the tree point to the copies.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    void keepAcrossScenes(GameObject& object);

    GameObject* find(std::string_view name) const;  // active objects only
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                for (T* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- time
    const FrameTime& time() const { return time_; }
    void setTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void setFixedDeltaTime(double dt) { time_.fixedDeltaTime = dt; }
    // Where real time comes from; by default it advances with the stepped dt (headless).
    void setRealClock(std::function<double()> secondsSinceStart) { realClock_ = std::move(secondsSinceStart); }

    // --- frame
    void step(double dt);
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    // Per-phase hooks for engine systems; returns a token for removeHook.
    EventToken addHook(FramePhase phase, std::function<void()> hook);
    void removeHook(FramePhase phase, EventToken token);

    // --- services: one instance per type, created on first use and destroyed with the world.
    template <class T>
    T& service() {
        auto key = std::type_index(typeid(T));
        auto it = services_.find(key);
        if (it == services_.end()) {
            auto holder = std::make_shared<T>(*this);
            it = services_.emplace(key, std::static_pointer_cast<void>(holder)).first;
            serviceOrder_.push_back(it->second);
        }
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* findService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void awaken(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void removeDestroyedObjects();
    void runStarts();
    void unloadSceneObjects();
    GameObject& cloneTree(const GameObject& src, Transform* parent, ReferenceMap& map,
                          std::vector<GameObject*>& created);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    ComponentList fixedUpdates_, updates_, lateUpdates_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    FrameTime time_;
    double fixedAccumulator_ = 0;
    std::function<double()> realClock_;
    Event<> hooks_[static_cast<int>(FramePhase::Count)];
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    bool copyingTemplate_ = false;
    int batchedDestroys_ = 0;  // while above 0, destroyed objects leave the list in one pass at the end
    World* previous_ = nullptr;
};

}  // namespace engine
