/*
 * Ties the platform's parts to one world. The online start and the request pump exist from
 * construction and are polled by a frame hook, while the application, preferences and resources
 * appear only in configure(). Until then their accessors throw std::logic_error.
 */
#include "engine/platform/platform_services.h"

#include <stdexcept>

#include "engine/core/console_log.h"
#include "engine/core/world.h"

namespace engine::platform {

namespace {
[[noreturn]] void notConfigured() { throw std::logic_error("the platform services are not configured yet"); }
}  // namespace

PlatformServices::PlatformServices(World& world) : world_(world) {
    hook_ = world.addHook(FramePhase::Poll, [this] {
        online_.poll();
        pump_.poll();
    });
}

// The hook captures this, so it is removed before the members it polls are destroyed.
PlatformServices::~PlatformServices() { world_.removeHook(FramePhase::Poll, hook_); }

PlatformServices& PlatformServices::of(World& world) { return world.service<PlatformServices>(); }

void PlatformServices::configure(Folders folders, std::shared_ptr<Application> application,
                                 OnlineServices::Options online) {
    folders_ = std::move(folders);
    // A failure here is only logged; start-up goes on, and a later save of the preferences may
    // then fail.
    if (auto ec = createWritableFolders(folders_))
        ConsoleLog::error("Could not create the data folders: " + ec.message());
    application_ = std::move(application);
    if (!application_) throw std::invalid_argument("configure needs an application");
    preferences_ = std::make_unique<PreferencesStore>(PreferencesStore::fileIn(folders_.persistentData));
    resources_ = std::make_unique<Resources>(folders_.assets);
    // Assigning a fresh object puts the state back to NotStarted, so start() has to be called
    // after configure().
    online_ = OnlineServices(online);
}

Application& PlatformServices::application() {
    if (!application_) notConfigured();
    return *application_;
}

PreferencesStore& PlatformServices::preferences() {
    if (!preferences_) notConfigured();
    return *preferences_;
}

Resources& PlatformServices::resources() {
    if (!resources_) notConfigured();
    return *resources_;
}

}  // namespace engine::platform
