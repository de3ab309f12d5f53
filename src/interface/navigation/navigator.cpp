/*
 * Turns navigation requests into scene loads and carries each one through the loading screen. A
 * start event reaches HandleNavigationEvent, which picks the scene for LoadLevel; that puts up a
 * copy of the template and waits for its fade callbacks. The first callback starts the
 * asynchronous load, the last one clears the state and reports completion. A non-empty
 * _sceneToLoad marks a move in progress and makes LoadLevel refuse a second one. Without a usable
 * loading screen the scene is loaded directly.
 */
#include "src/interface/navigation/navigator.h"

#include "engine/core/process_reset.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/interface/log/interface_log.h"
#include "src/interface/navigation/navigation_event_manager.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/playback_failures.h"
#include "src/interface/scene_names.h"
#include "src/interface/startup_services.h"

namespace VimoUtils::Interface::Navigation {

using Events::EventType;
using Events::NavigationEventSystem;
using Events::NavigationTargetType;
using ::VimoUtils::Data::Connectivity::ConnectivityStatus;

namespace {

// A function-local static is built at first use, so the slot does not depend on the order in which
// other files' statics are initialised.
std::unique_ptr<Navigator>& slot() {
    static std::unique_ptr<Navigator> navigator;
    return navigator;
}

// A null component gives a null screen, so the getters built on this return null once their
// reference is empty.
ILoadingScreen* asScreen(engine::Component* c) { return dynamic_cast<ILoadingScreen*>(c); }

bool connectivityChecking() { return StartupServices::get().connectivityStatus() == ConnectivityStatus::CHECKING; }

}  // namespace

Navigator::Navigator() = default;

Navigator::~Navigator() {
    // The start handler captures this navigator, so it must not stay subscribed after the
    // navigator is gone.
    if (navigationEventSystem) navigationEventSystem->removeNavigationStartHandler(startHandlerToken_);
}

Navigator& Navigator::getInstance() {
    auto& navigator = slot();
    if (!navigator) {
        navigator.reset(new Navigator());
        navLog("Created Navigator instance!");
    }
    // A reset puts a new system in place, so the stored pointer no longer matches and the
    // navigator subscribes again. Holding the old system by shared pointer keeps its address from
    // being reused, which makes this comparison reliable.
    if (navigator->navigationEventSystem != NavigationEventSystem::getInstance()) navigator->registerEvents();
    return *navigator;
}

void Navigator::resetInstance() { slot().reset(); }

void Navigator::registerEvents() {
    // The old token is given back first; calling this twice on the same system would otherwise
    // handle every request twice.
    if (navigationEventSystem) navigationEventSystem->removeNavigationStartHandler(startHandlerToken_);
    navigationEventSystem = NavigationEventSystem::getInstance();
    startHandlerToken_ = navigationEventSystem->addNavigationStartHandler(
        [this](const Events::NavigationParamsPtr& param) { HandleNavigationEvent(param); });
}

void Navigator::setTemplate(engine::GameObject* templateObject, ComponentType type) {
    navLog("Loading screen template set!");
    loadingScreenTemplate_.reset(templateObject);
    componentType = std::move(type);
    // The template is copied for every move, so it must outlive the scene that handed it over.
    if (templateObject) templateObject->world().keepAcrossScenes(*templateObject);
}

const std::string& Navigator::currentScene() const { return engine::World::current().scenes().activeSceneName(); }

ILoadingScreen* Navigator::loadingScreen() const { return asScreen(loadingScreen_.get()); }
ILoadingScreen* Navigator::forcedLoadingScreen() const { return asScreen(forcedLoadingScreen_.get()); }

bool Navigator::canLoadInterface() const { return !connectivityChecking(); }

void Navigator::HandleNavigationEvent(const Events::NavigationParamsPtr& param) {
    // The same record is later marked COMPLETE and sent round again, so anything but a START is
    // ignored here.
    if (!param || param->type != EventType::START) return;
    currentNavParam = param;
    switch (param->targetType) {
        case NavigationTargetType::CAPITOL: LoadLevel(SceneNames::CHAPTER_SCREEN); break;
        case NavigationTargetType::GAME: LoadLevel(param->navigationTarget); break;
        case NavigationTargetType::GAME_DIFICULTY: LoadLevel(SceneNames::DIFFICULTY_SELECTOR); break;
        case NavigationTargetType::MOVIE: LoadLevel(SceneNames::VIDEO_PLAYER); break;
        // MAIN starts no load; the request is only remembered in currentNavParam.
        case NavigationTargetType::MAIN: break;
    }
}

engine::Component* Navigator::createLoadingScreen() {
    engine::GameObject* templateObject = loadingScreenTemplate_.get();
    if (!templateObject || !componentType) return nullptr;
    engine::GameObject& copy = templateObject->world().instantiate(*templateObject);
    copy.setActive(true);
    engine::Component* screen = componentType(copy);
    // A copy without a usable screen component is destroyed at once, so it cannot linger in the
    // scene. Callers rely on this check: a non-null result can be cast to ILoadingScreen without
    // testing again.
    if (!asScreen(screen)) {
        copy.world().destroy(copy);
        return nullptr;
    }
    return screen;
}

void Navigator::destroyForcedLoadingScreen() {
    if (engine::Component* forced = forcedLoadingScreen_.get()) forced->world().destroy(forced->gameObject());
    forcedLoadingScreen_.reset();
}

// Returns true once a load has been started, directly or behind a fade, and false when it is
// refused. With "A" still in _sceneToLoad, a call for "B" returns false and "A" carries on. A
// forced loading screen is removed in either case, since that happens before the checks.
bool Navigator::LoadLevel(const std::string& levelName) {
    destroyForcedLoadingScreen();
    StartupServices::get().resetCursor();
    if (isLoading()) {
        navWarning("Could not load level " + levelName + ", because level: " + _sceneToLoad + " is already loading.");
        return false;
    }
    engine::World& world = engine::World::current();
    // An unknown name would leave the navigator loading for ever behind a covering screen.
    if (!world.scenes().hasScene(levelName)) {
        navError("Could not load level " + levelName + ", because no such scene exists.");
        PlaybackFailures::Reported.raise("the scene \"" + levelName + "\" does not exist");
        return false;
    }
    navLog("Loading:" + levelName);
    if (!loadingScreenTemplate_) {
        // No fade will reach HandleFadeDone on this path, so the record is marked here, before the
        // load. _sceneToLoad stays empty, so isLoading never turns true.
        if (currentNavParam) currentNavParam->type = EventType::COMPLETE;
        world.scenes().loadScene(levelName);
        navWarning("No loading screen template found, loading " + levelName + " without a loading screen.");
        return true;
    }
    engine::Component* screen = createLoadingScreen();
    if (!screen) {
        if (currentNavParam) currentNavParam->type = EventType::COMPLETE;
        world.scenes().loadScene(levelName);
        navWarning("Could not create loading screen! Loading " + levelName + " without one.");
        return true;
    }
    // The name, the screen and the handler are all set before the fade starts, because
    // HandleFadeDone reads them and the callback must find them ready.
    _sceneToLoad = levelName;
    loadingScreen_.reset(screen);
    fadeDoneToken_ = asScreen(screen)->addFadeDone([this](ILoadingScreen& s, int state) { HandleFadeDone(s, state); });
    asScreen(screen)->startFadeIn();
    return true;
}

// Called by the loading screen through addFadeDone, normally twice in a move. State 1 means the
// screen has faded in, so the scene can be loaded behind it; any other state ends the move.
void Navigator::HandleFadeDone(ILoadingScreen& screen, int state) {
    if (state == 1) {
        // Only the main menu waits for the connectivity check; other scenes load even while it is
        // still running.
        if (!connectivityChecking() || _sceneToLoad != SceneNames::MAIN_MENU) {
            screen.startFadeOut(engine::World::current().scenes().loadSceneAsync(_sceneToLoad));
            return;
        }
        NavigationEventSystem::getInstance();  // makes sure the scene hosts a manager for the wait
        // The navigator is not a component and cannot run routines itself, so the manager object
        // runs the wait.
        if (auto* host = Events::NavigationEventManager::Instance()) host->startRoutine(WaitForConnectivityCheck());
        return;
    }
    screen.removeFadeDone(fadeDoneToken_);
    if (currentNavParam) currentNavParam->type = EventType::COMPLETE;
    else
        currentNavParam =
            std::make_shared<Events::NavigationEventParams>(EventType::COMPLETE, NavigationTargetType::MAIN);
    StartupServices::get().setCrashReportMetadata("LOADED_SCENE", _sceneToLoad);
    // Cleared after the crash metadata has used the name and before the report goes out, so a
    // completion handler already sees isLoading as false.
    _sceneToLoad.clear();
    loadingScreen_.reset();
    // Report to the system of the scene now showing, so its handlers hear the end of the move.
    getInstance();
    navigationEventSystem->dispatchNavivigationCompleteEvent(currentNavParam);
}

engine::Routine Navigator::WaitForConnectivityCheck() {
    do {
        co_await engine::EndOfFrame{};
    } while (connectivityChecking());
    // The screen may have gone during the wait, so it is looked up again. Entering state 1 a
    // second time now passes the connectivity test and starts the load.
    if (ILoadingScreen* screen = loadingScreen()) HandleFadeDone(*screen, 1);
}

// Returns null when a forced screen is already up or none can be made. It leaves _sceneToLoad
// alone, so isLoading is unaffected and the next LoadLevel is free to run and take this screen
// down.
ILoadingScreen* Navigator::ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible) {
    if (forcedLoadingScreen_) return nullptr;
    engine::Component* screen = createLoadingScreen();
    if (!screen) {
        navWarning("Could not create loading screen!");
        return nullptr;
    }
    screen->gameObject().setName("FORCED_LOADING_SCREEN");
    forcedLoadingScreen_.reset(screen);
    ILoadingScreen* s = asScreen(screen);
    if (showLoadingText) s->ShowLoadingText();
    if (forceVisible) s->forceVisible(true);
    else
        s->startFadeIn();
    return s;
}

ILoadingScreen* Navigator::LoadScemeDelayed(const std::string& levelName) {
    // LoadLevel falls back to a plain load when there is no template; here that is an error for
    // the caller.
    if (!loadingScreenTemplate_)
        throw InvalidOperationException("LoadScemeDelayed needs the loading screen template to be set.");
    engine::Component* screen = createLoadingScreen();
    if (!screen)
        throw InvalidOperationException("LoadScemeDelayed could not create a loading screen from the template.");
    _sceneToLoad = levelName;
    asScreen(screen)->startFadeIn();
    return asScreen(screen);
}

namespace {
const engine::ProcessReset resetForNextRun(&Navigator::resetInstance);
}  // namespace

}  // namespace VimoUtils::Interface::Navigation
