#pragma once
// Kiosk mode, for a child left alone with the device: full screen, the screen kept awake, the window's
// close and the desktop's shortcuts held back, and quitting or opening the settings only after the
// parent gate. A world service; off unless the command line or the stored setting turns it on.
#include <functional>

#include "engine/core/event.h"

namespace engine {
class World;
}

namespace VimoUtils::Interface::Kiosk {

class KioskMode {
public:
    // The preferences key that keeps the parent's choice for the next start (1 on, 0 off).
    static constexpr const char* SETTING = "KIOSK_MODE";

    explicit KioskMode(engine::World& world) : world_(world) {}
    ~KioskMode();
    KioskMode(const KioskMode&) = delete;
    KioskMode& operator=(const KioskMode&) = delete;
    static KioskMode& of(engine::World& world);

    bool enabled() const { return enabled_; }
    // While on: whether leaving kiosk mode gives back a full screen.
    bool fullScreenOutside() const { return wasFullScreen_; }
    // Off puts the screen mode and the platform's flags back as they were before.
    void setEnabled(bool on);
    // Turns it on when the stored choice says so (none stored leaves it as it is).
    void restoreStoredChoice();
    // The parent's choice in the settings: applied and stored.
    void choose(bool on);

    // Runs `action` at once outside kiosk mode; in it, after the right answer to the parent gate.
    void guard(std::function<void()> action);

    engine::Event<bool> Changed;

private:
    void holdPlatform(bool hold);
    void quit();

    engine::World& world_;
    bool enabled_ = false;
    bool wasFullScreen_ = false, wasAwake_ = false;
    engine::EventToken closeToken_ = 0;
};

}  // namespace VimoUtils::Interface::Kiosk
