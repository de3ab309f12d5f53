#pragma once
// The platform of one running product, as a world service: folders, application services,
// the preferences store, resources, the online-services start and the web request pump.
// The app configures it once at start-up; tests configure it with temporary folders.
#include <memory>

#include "engine/core/event.h"
#include "engine/platform/application.h"
#include "engine/platform/folders.h"
#include "engine/platform/online_services.h"
#include "engine/platform/preferences_store.h"
#include "engine/platform/resources.h"
#include "engine/platform/web_request_pump.h"

namespace engine {
class World;
}

namespace engine::platform {

class PlatformServices {
public:
    explicit PlatformServices(World& world);
    ~PlatformServices();
    static PlatformServices& of(World& world);

    // Creates the writable folders and the services that live in them. The application is shared
    // because process-wide listeners of its quit notification (the file logger) may outlive the world.
    void configure(Folders folders, std::shared_ptr<Application> application, OnlineServices::Options online = {});
    bool configured() const { return application_ != nullptr; }

    const Folders& folders() const { return folders_; }
    Application& application();
    PreferencesStore& preferences();
    Resources& resources();
    OnlineServices& onlineServices() { return online_; }
    WebRequestPump& webRequests() { return pump_; }

private:
    World& world_;
    EventToken hook_ = 0;
    Folders folders_;
    std::shared_ptr<Application> application_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<Resources> resources_;
    OnlineServices online_;
    WebRequestPump pump_;
};

}  // namespace engine::platform
