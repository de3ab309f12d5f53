#pragma once
// Every move between scenes: one load at a time, covered by the loading screen, the main menu held
// back while the connectivity check runs, and a completion report at the end.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/iloading_screen.h"
#include "src/interface/navigation/navigation_event_params.h"

namespace VimoUtils::Interface::Events {
class NavigationEventSystem;
}

namespace VimoUtils::Interface::Navigation {

class Navigator {
public:
    // Creates the navigator on first use and keeps it subscribed to the current event system.
    static Navigator& getInstance();
    // Forgets the singleton (tests).
    static void resetInstance();
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    void registerEvents();

    // T is the kind of loading screen component taken from each copy of the template.
    template <class T>
    void setLoadingScreenTemplate(engine::GameObject* templateObject) {
        setTemplate(templateObject, [](engine::GameObject& g) -> engine::Component* {
            return dynamic_cast<engine::Component*>(g.getComponent<T>());
        });
    }

    bool LoadLevel(const std::string& levelName);
    ILoadingScreen* ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible);
    ILoadingScreen* LoadScemeDelayed(const std::string& levelName);
    bool canLoadInterface() const;

    void HandleNavigationEvent(const Events::NavigationParamsPtr& param);
    void HandleFadeDone(ILoadingScreen& screen, int state);

    const std::string& sceneToLoad() const { return _sceneToLoad; }
    const std::string& currentScene() const;
    bool isLoading() const { return !_sceneToLoad.empty(); }
    ILoadingScreen* loadingScreen() const;
    ILoadingScreen* forcedLoadingScreen() const;
    engine::GameObject* loadingScreenTemplate() const { return loadingScreenTemplate_.get(); }

    // The request being served; kept after the move.
    Events::NavigationParamsPtr currentNavParam;

private:
    using ComponentType = std::function<engine::Component*(engine::GameObject&)>;
    Navigator();
    void setTemplate(engine::GameObject* templateObject, ComponentType type);
    // A fresh copy of the template, active, with its loading screen component (null when it has none).
    engine::Component* createLoadingScreen();
    void destroyForcedLoadingScreen();
    engine::Routine WaitForConnectivityCheck();

    std::string _sceneToLoad;
    std::shared_ptr<Events::NavigationEventSystem> navigationEventSystem;
    engine::EventToken startHandlerToken_ = 0;
    engine::Ref<engine::GameObject> loadingScreenTemplate_;
    ComponentType componentType;
    engine::Ref<engine::Component> loadingScreen_;
    engine::EventToken fadeDoneToken_ = 0;
    engine::Ref<engine::Component> forcedLoadingScreen_;
};

}  // namespace VimoUtils::Interface::Navigation
