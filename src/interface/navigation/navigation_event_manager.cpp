#include "src/interface/navigation/navigation_event_manager.h"

#include "src/interface/navigation/navigation_event_system.h"

namespace VimoUtils::Interface::Events {

void NavigationEventManager::awake() { instance_ = this; }

void NavigationEventManager::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // Only the manager of the live system may reset it; a stray one must not drop the new scene's handlers.
    auto system = NavigationEventSystem::peekInstance();
    if (system && (system->getManager() == this || system->getManager() == nullptr)) NavigationEventSystem::reset();
}

}  // namespace VimoUtils::Interface::Events
