/*
 * Switches kiosk mode on and off as one step: full screen first, then the platform's flags, then
 * the Changed event. Turning it on records the earlier screen and wake states, and turning it off
 * restores them. While it is on, guard() sends actions through the parent gate, and a held window
 * close takes the same path to quit().
 */
#include "src/interface/kiosk/kiosk_mode.h"

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/screen.h"
#include "src/interface/gate/parent_gate.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface::Kiosk {

namespace {
// Null for a missing or an unconfigured platform alike; callers then skip the platform part.
engine::platform::PlatformServices* platformOf(engine::World& world) {
    auto* platform = world.findService<engine::platform::PlatformServices>();
    return platform && platform->configured() ? platform : nullptr;
}

engine::platform::Application* applicationOf(engine::World& world) {
    auto* platform = platformOf(world);
    return platform ? &platform->application() : nullptr;
}
}  // namespace

KioskMode& KioskMode::of(engine::World& world) { return world.service<KioskMode>(); }

// Releases only the platform's flags and the close handler; the screen mode stays and Changed
// isn't raised.
KioskMode::~KioskMode() {
    if (enabled_) holdPlatform(false);
}

void KioskMode::setEnabled(bool on) {
    // A repeated "on" would otherwise record the forced full screen as the state to return to.
    if (on == enabled_) return;
    enabled_ = on;
    auto& screen = engine::Screen::of(world_);
    if (on) {
        wasFullScreen_ = screen.fullScreen();
        // A screen that was already full is left alone here and stays full when the mode ends.
        if (!wasFullScreen_) screen.setFullScreen(true);
    } else if (!wasFullScreen_) {
        screen.setFullScreen(false);
    }
    holdPlatform(on);
    navLog(on ? "Kiosk mode on." : "Kiosk mode off.");
    Changed.raise(on);
}

void KioskMode::holdPlatform(bool hold) {
    engine::platform::Application* application = applicationOf(world_);
    if (!application) return;
    if (hold) {
        wasAwake_ = application->keepScreenAwake();
        application->setKeepScreenAwake(true);
        // The window's close button and Alt+F4 ask the gate; the right answer quits.
        closeToken_ = application->windowCloseHeld().add([this] { guard([this] { quit(); }); });
    } else {
        application->setKeepScreenAwake(wasAwake_);
        application->windowCloseHeld().remove(closeToken_);
        closeToken_ = 0;
    }
    application->setHoldWindowClose(hold);
    application->setGrabKeyboard(hold);
}

void KioskMode::quit() {
    if (engine::platform::Application* application = applicationOf(world_)) application->quit();
}

void KioskMode::restoreStoredChoice() {
    auto* platform = platformOf(world_);
    // A missing setting reads as 0; neither turns off a mode that is already on.
    if (platform && platform->preferences().getInt(SETTING, 0) == 1) setEnabled(true);
}

// Without a configured platform the choice still applies, but only to this run.
void KioskMode::choose(bool on) {
    if (auto* platform = platformOf(world_)) {
        platform->preferences().setInt(SETTING, on ? 1 : 0);
        // Saved at once: a child pulling the plug next must not find the device unlocked.
        platform->preferences().save();
    }
    setEnabled(on);
}

void KioskMode::guard(std::function<void()> action) {
    if (!enabled_) {
        action();
        return;
    }
    // If a gate is already open, Ask keeps that one and this action is dropped.
    Gate::ParentGate::Ask(world_, std::move(action));
}

}  // namespace VimoUtils::Interface::Kiosk
