#pragma once
// Navigation requests and completion reports of the current scene. A scene change resets the system,
// which drops every handler the old scene subscribed.
#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/interface/navigation/navigation_event_params.h"

namespace VimoUtils::Interface::Events {

class NavigationEventManager;

class NavigationEventSystem {
public:
    using NavigationDelegate = std::function<void(const NavigationParamsPtr& evParam)>;

    // Creates the system on first use and makes sure the current scene hosts its manager.
    static std::shared_ptr<NavigationEventSystem> getInstance();
    // Drops the manager and all handlers, then starts a fresh system.
    static void reset();
    // The live instance without creating anything (may be null).
    static std::shared_ptr<NavigationEventSystem> peekInstance() { return instance; }

    void checkOrCreateManager();
    NavigationEventManager* getManager() const { return manager.get(); }

    void dispatchNavivigationStartEvent(const NavigationParamsPtr& param);
    void dispatchNavivigationCompleteEvent(const NavigationParamsPtr& param);

    engine::EventToken addNavigationStartHandler(NavigationDelegate handler);
    void removeNavigationStartHandler(engine::EventToken token);
    engine::EventToken addNavigationCompleteHandler(NavigationDelegate handler);
    void removeNavigationCompleteHandler(engine::EventToken token);
    engine::Event<const NavigationParamsPtr&>& NavigationStartEvent() { return navigationStartEvent_; }
    engine::Event<const NavigationParamsPtr&>& NavigationCompleteEvent() { return navigationCompleteEvent_; }

private:
    static inline std::shared_ptr<NavigationEventSystem> instance;

    engine::Ref<NavigationEventManager> manager;
    engine::Event<const NavigationParamsPtr&> navigationStartEvent_;
    engine::Event<const NavigationParamsPtr&> navigationCompleteEvent_;
};

}  // namespace VimoUtils::Interface::Events
