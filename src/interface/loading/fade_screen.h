#pragma once
// A black full-screen cover that fades in, out, or in and out. Refuses a fade while one runs, and
// every fade once it was killed.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "src/interface/loading/fade_state.h"

namespace VimoUtils::Visual::FadeScreen {

class FadeScreen : public engine::Component {
public:
    using FadeDeleage = std::function<void(FadeScreen& target, FadeState state)>;

    // A new object "FadeScreen" at rest in `initialState`, drawn on the sorting layer `layerName`.
    static FadeScreen& CreateFadeScreen(FadeState initialState, const std::string& layerName);

    // `speed` is the seconds of one fade; `delay` the seconds the cover stays between the two fades.
    void FadeIn(float speed);
    void FadeOut(float speed);
    void FadeInOut(float speed, float delay);
    // Finishes a running fade at once, then freezes in `stateAfterKill` (VISIBLE or INVISIBLE).
    void KillFade(FadeState stateAfterKill, bool triggerEvent);
    void dispatchStateChange();

    FadeState CurrentState() const { return currentState; }
    bool Killed() const { return killed_; }
    engine::SpriteRenderer* renderer() const { return sRenderer.get(); }

    engine::EventToken addFadeEventHandler(FadeDeleage handler) { return FadeEvent.add(std::move(handler)); }
    void removeFadeEventHandler(engine::EventToken token) { FadeEvent.remove(token); }

    std::string layerName;
    engine::Color transparent{0, 0, 0, 0};

private:
    void Init();
    // Logs why a fade cannot start now.
    bool refusesFade() const;
    void startFade(engine::Color from, engine::Color to, float speed, FadeState endState);
    void fadeCompleted(FadeState endState);
    engine::Routine fadeInOut(float speed, float delay);

    engine::Event<FadeScreen&, FadeState> FadeEvent;
    FadeState currentState = FadeState::INVISIBLE;
    engine::Ref<engine::SpriteRenderer> sRenderer;
    engine::TweenHandle fade_;
    bool killed_ = false;
};

}  // namespace VimoUtils::Visual::FadeScreen
