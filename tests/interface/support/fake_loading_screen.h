/*
 * Plays the part of the game's loading screen in tests and records what was asked of it in public
 * fields. Starting a fade only launches a routine; its end is announced through the fade-done
 * event, with 1 once the screen covers and 0 once it is gone. The object keeps itself across scene
 * changes, because the fade-out has to outlive the load it waits for.
 */
#pragma once
// A loading screen without pictures: it takes `duration` seconds per fade, waits for the background
// load and the new scene's monitor before fading out, and destroys itself when gone.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "src/interface/iloading_screen.h"
#include "src/interface/navigation/scene_init_monitor.h"

namespace interfacetest {

class FakeLoadingScreen : public engine::Component, public VimoUtils::Interface::ILoadingScreen {
public:
    FakeLoadingScreen() = default;
    // Copies the duration but not the counters, flags or listeners, so a copy of a configured
    // template starts with a clean record.
    FakeLoadingScreen(const FakeLoadingScreen& o) : engine::Component(o), duration(o.duration) {}

    engine::EventToken addFadeDone(FadeDoneHandler handler) override { return fadeDone_.add(std::move(handler)); }
    void removeFadeDone(engine::EventToken token) override { fadeDone_.remove(token); }
    void startFadeIn() override {
        ++fadeIns;
        startRoutine(fadeIn());
    }
    void startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) override {
        fadeOutRequested = true;
        startRoutine(fadeOut(std::move(op)));
    }
    void ShowLoadingText() override { showsText = true; }
    float getDuration() const override { return duration; }
    void forceVisible(bool visible) override { covering = visible; }
    void CleanupTweens() override {}

    float duration = 0.25f;
    int fadeIns = 0;
    bool covering = false;
    bool fadeOutRequested = false;
    bool showsText = false;

protected:
    void awake() override { world().keepAcrossScenes(gameObject()); }

private:
    engine::Routine fadeIn() {
        co_await engine::Seconds{duration};
        covering = true;
        fadeDone_.raise(*this, 1);
    }
    engine::Routine fadeOut(std::shared_ptr<engine::SceneLoadOperation> op) {
        // Checks after waiting, so at least one frame passes even if the load is already done. op
        // must not be null.
        do {
            co_await engine::EndOfFrame{};
        } while (!op->isDone);
        co_await engine::EndOfFrame{};
        using VimoUtils::Interface::Navigation::SceneInitMonitor;
        // A scene may have no monitor, or one that has already finished; both skip the wait.
        if (SceneInitMonitor* monitor = SceneInitMonitor::Instance(); monitor && !monitor->IsInitDone())
            co_await monitor->WaitForInitDone(0);
        co_await engine::Seconds{duration};
        covering = false;
        // Raised before the destroy call, so handlers still receive a usable screen.
        fadeDone_.raise(*this, 0);
        world().destroy(gameObject());
    }

    engine::Event<VimoUtils::Interface::ILoadingScreen&, int> fadeDone_;
};

}  // namespace interfacetest
