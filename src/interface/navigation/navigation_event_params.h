#pragma once
// A navigation request, and later the report that the move it asked for has ended.
#include <memory>
#include <string>
#include <utility>

namespace VimoUtils::Interface::Events {

enum class EventType { START = 0, COMPLETE = 1 };

enum class NavigationTargetType { CAPITOL = 0, GAME = 1, GAME_DIFICULTY = 2, MOVIE = 3, MAIN = 4 };

struct NavigationEventParams {
    EventType type = EventType::START;
    // For GAME the scene to load; otherwise informational.
    std::string navigationTarget;
    NavigationTargetType targetType = NavigationTargetType::MAIN;

    NavigationEventParams(EventType type, NavigationTargetType targetType, std::string navigationTarget = {})
        : type(type), navigationTarget(std::move(navigationTarget)), targetType(targetType) {}
};

// The same record travels from the request to the completion report.
using NavigationParamsPtr = std::shared_ptr<NavigationEventParams>;

inline NavigationParamsPtr makeNavigationRequest(NavigationTargetType targetType, std::string target = {}) {
    return std::make_shared<NavigationEventParams>(EventType::START, targetType, std::move(target));
}

}  // namespace VimoUtils::Interface::Events
