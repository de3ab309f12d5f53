/*
 * Moves a black cover between two resting states, VISIBLE and INVISIBLE, with IN_TRANSITION while
 * a colour tween runs. FadeIn and FadeOut pass the same refusal check and meet in startFade, whose
 * tween ends in fadeCompleted; both of those raise FadeEvent. FadeInOut chains the two fades in a
 * routine. KillFade sets a final state, after which refusesFade turns every new fade away.
 */
#include "src/interface/loading/fade_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/color_tweens.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "src/common/exceptions.h"
#include "src/interface/log/interface_log.h"

namespace VimoUtils::Visual::FadeScreen {

namespace {
constexpr engine::Color kBlack{0, 0, 0, 1};
// Scales the one-pixel sprite beyond any screen.
constexpr engine::Vec3 kCoverScale{3552, 2000, 1};
}  // namespace

FadeScreen& FadeScreen::CreateFadeScreen(FadeState initialState, const std::string& layerName) {
    engine::GameObject& object = engine::World::current().createObject("FadeScreen");
    FadeScreen& screen = object.addComponent<FadeScreen>();
    screen.layerName = layerName;
    screen.currentState = initialState;
    // Init reads the layer name and the state, so both are set before it.
    screen.Init();
    return screen;
}

// The fades call this again when the renderer reference is empty, so it reuses a renderer already
// on the object instead of adding a second.
void FadeScreen::Init() {
    auto& r = gameObject().getOrAddComponent<engine::SpriteRenderer>();
    r.setSprite(engine::Sprite::whole(engine::Texture::solid(1, 1, 0x000000ffu, "fade pixel")));
    r.setSortingLayerName(layerName);
    sRenderer.reset(&r);
    transform().setLocalScale(kCoverScale);
    // A screen created VISIBLE covers at once, as its state says.
    bool covering = currentState == FadeState::VISIBLE;
    r.setColor(covering ? kBlack : transparent);
    gameObject().setActive(covering);
}

bool FadeScreen::refusesFade() const {
    if (killed_) {
        Interface::navWarning("Fade screen instance cannot be re-used after kill! Method call will be ignored!");
        return true;
    }
    if (currentState == FadeState::IN_TRANSITION) {
        Interface::navWarning("Cannot start new fade operation because one is already in progress!");
        return true;
    }
    return false;
}

void FadeScreen::FadeIn(float speed) {
    if (!refusesFade()) startFade(transparent, kBlack, speed, FadeState::VISIBLE);
}

void FadeScreen::FadeOut(float speed) {
    if (!refusesFade()) startFade(kBlack, transparent, speed, FadeState::INVISIBLE);
}

void FadeScreen::FadeInOut(float speed, float delay) {
    if (refusesFade()) return;
    if (!sRenderer) Init();
    sRenderer->setColor(transparent);
    gameObject().setActive(true);
    startRoutine(fadeInOut(speed, delay));
}

engine::Routine FadeScreen::fadeInOut(float speed, float delay) {
    if (!killed_) FadeIn(speed);
    // The wait counts from the start of the fade in: with speed 0.5 and delay 2 it lasts 2.5
    // seconds, 2 of them fully black.
    co_await engine::Seconds{delay + speed};
    // The extra frame leaves the fade in time to complete; while the state is still IN_TRANSITION,
    // FadeOut would be refused.
    co_await engine::EndOfFrame{};
    if (!killed_) FadeOut(speed);
}

void FadeScreen::startFade(engine::Color from, engine::Color to, float speed, FadeState endState) {
    if (!sRenderer) Init();
    sRenderer->setColor(from);
    gameObject().setActive(true);
    // Set before the event, so a handler that asks for another fade is refused.
    currentState = FadeState::IN_TRANSITION;
    FadeEvent.raise(*this, FadeState::IN_TRANSITION);
    fade_ = engine::tweens::color(*sRenderer, to, speed).setEase(engine::Ease::Linear);
    // The callback holds a Ref rather than a bare pointer, so it does nothing once the screen is
    // gone.
    fade_.setOnComplete([self = engine::Ref<FadeScreen>(this), endState] {
        if (FadeScreen* screen = self.get()) screen->fadeCompleted(endState);
    });
}

void FadeScreen::fadeCompleted(FadeState endState) {
    currentState = endState;
    if (endState == FadeState::INVISIBLE) gameObject().setActive(false);
    FadeEvent.raise(*this, endState);
}

// An IN_TRANSITION argument throws before anything has changed.
void FadeScreen::KillFade(FadeState stateAfterKill, bool triggerEvent) {
    if (stateAfterKill == FadeState::IN_TRANSITION)
        throw ArgumentException("Invalid state for kill!", "stateAfterKill");
    // Completed first, so that an end state set by the running fade is overwritten by the
    // requested one below.
    fade_.complete();
    bool covering = stateAfterKill == FadeState::VISIBLE;
    if (sRenderer) sRenderer->setColor(covering ? kBlack : transparent);
    // The frozen state is what shows: a black cover is drawn, a clear one is not.
    gameObject().setActive(covering);
    currentState = stateAfterKill;
    killed_ = true;
    if (triggerEvent) FadeEvent.raise(*this, stateAfterKill);
}

void FadeScreen::dispatchStateChange() { FadeEvent.raise(*this, currentState); }

}  // namespace VimoUtils::Visual::FadeScreen
