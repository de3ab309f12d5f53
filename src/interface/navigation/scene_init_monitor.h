#pragma once
// Lets a freshly loaded scene keep the loading screen up until it reports itself ready.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace VimoUtils::Interface::Navigation {

class SceneInitMonitor : public engine::Component {
public:
    SceneInitMonitor() = default;
    SceneInitMonitor(float fixedDelay, float timeout) : FixedDelay(fixedDelay), Timeout(timeout) {}
    SceneInitMonitor(const SceneInitMonitor& other)
        : engine::Component(other), FixedDelay(other.FixedDelay), Timeout(other.Timeout) {}

    static SceneInitMonitor* Instance() { return instance_; }

    bool IsInitDone() const { return _IsInitDone; }
    void InitDone() { _IsInitDone = true; }
    void SetTimeout(float timeout);
    // A routine to await; ends when the scene is ready or the wait ran out. 0 uses Timeout; 0 there waits for ever.
    engine::Routine WaitForInitDone(float timeout);

    engine::EventToken addTimedOutHandler(std::function<void()> handler) { return TimedOut.add(std::move(handler)); }
    void removeTimedOutHandler(engine::EventToken token) { TimedOut.remove(token); }

    // Editor-set, at least 0. FixedDelay: ready this many scaled seconds after creation.
    float FixedDelay = 0;
    // Longest wait for readiness, in real seconds.
    float Timeout = 0;
    engine::Event<> TimedOut;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine SetReadyFixed();

    static inline SceneInitMonitor* instance_ = nullptr;
    bool _IsInitDone = false;
};

}  // namespace VimoUtils::Interface::Navigation
