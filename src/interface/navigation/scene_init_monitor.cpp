/*
 * Tracks whether a scene has finished its own setup and gives others a routine to wait on.
 * Readiness comes from a call to InitDone or, with FixedDelay set, from a timer started in awake.
 * The waiting routine polls once a frame and ends on readiness, on timeout or when the monitor is
 * gone.
 */
#include "src/interface/navigation/scene_init_monitor.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Interface::Navigation {

namespace {

// Runs detached from the monitor's own lifetime (it is owned by whoever awaits it), so it only
// touches the monitor through a weak handle.
engine::Routine waitForReady(engine::Ref<SceneInitMonitor> monitor, float timeout, double startedAt) {
    for (;;) {
        SceneInitMonitor* m = monitor.get();
        if (!m) co_return;
        // Readiness is tested before the timeout, so a scene that becomes ready in the very frame
        // of its deadline does not count as timed out.
        if (m->IsInitDone()) {
            co_await engine::NextFrame{};
            co_return;
        }
        if (timeout != 0 && m->world().time().realtimeSinceStartup - startedAt >= timeout) {
            navError("SceneInit timed out!");
            m->TimedOut.raise();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace

void SceneInitMonitor::awake() {
    if (instance_ && instance_ != this)
        navError("Multiple SceneInitMonitor instances detected! Overriding old instance!");
    if (Timeout < 0 || FixedDelay < 0) throw ArgumentException("Timeout must be positive!", "Timeout");
    instance_ = this;
    if (FixedDelay != 0) {
        if (Timeout != 0) throw ArgumentException("FixedDelay and Timeout are mutually exclusive.");
        startRoutine(SetReadyFixed());
    }
}

void SceneInitMonitor::onDestroy() {
    // A monitor that was already replaced must not clear its successor's entry.
    if (instance_ == this) instance_ = nullptr;
}

void SceneInitMonitor::SetTimeout(float timeout) {
    if (timeout < 0) throw ArgumentException("Timeout must be positive!", "timeout");
    Timeout = timeout;
}

engine::Routine SceneInitMonitor::SetReadyFixed() {
    co_await engine::Seconds{FixedDelay};
    InitDone();
}

engine::Routine SceneInitMonitor::WaitForInitDone(float timeout) {
    navLog("Waiting for scene to initialize (" + gameObject().name() + ")");
    if (timeout < 0) throw ArgumentException("timeout must be positive!", "timeout");
    float effective = timeout != 0 ? timeout : Timeout;
    if (timeout != 0 && Timeout != 0 && std::fabs(timeout - Timeout) > 1e-5f)
        navLog("Arg timeout " + std::to_string(timeout) + " overrides pre filled Timeout " + std::to_string(Timeout));
    // This method is no coroutine itself, so a bad timeout throws at the call and the clock starts
    // here, not at the first await. The limit is copied: a later SetTimeout does not change a wait
    // under way.
    return waitForReady(engine::Ref<SceneInitMonitor>(this), effective, world().time().realtimeSinceStartup);
}

}  // namespace VimoUtils::Interface::Navigation
