#pragma once
// Hosts the navigation event system in the current scene; its destruction with the scene resets the system.
#include "engine/core/component.h"

namespace VimoUtils::Interface::Events {

class NavigationEventManager : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "NAVIGATION_EVENT_MANAGER";
    static NavigationEventManager* Instance() { return instance_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline NavigationEventManager* instance_ = nullptr;
};

}  // namespace VimoUtils::Interface::Events
