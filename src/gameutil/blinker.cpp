/*
 * Drives the blinking from one routine that lives as long as the component is enabled. Disabling
 * marks it for a restart, and the next enabling stops the old routine and starts a new one from
 * fullColor. While `blink` is off the routine idles, and update() may hide the sprite.
 */
#include "src/gameutil/blinker.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace VimoUtils::MathUtil {

namespace {

// Colours compare equal like the engine's vectors: a squared distance below 1e-10.
bool sameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

}  // namespace

void Blinker::takeOwnRenderer() {
    // A renderer set beforehand is kept.
    if (!blinkerRenderer) blinkerRenderer.reset(gameObject().getComponent<engine::SpriteRenderer>());
}

void Blinker::setColor(engine::Color color) {
    if (blinkerRenderer) blinkerRenderer->setColor(color);
}

void Blinker::start() { takeOwnRenderer(); }

void Blinker::onEnable() {
    takeOwnRenderer();
    if (!needsReactivation) return;
    // The flag starts out true, so the first enabling starts the routine too. Stopping the old one
    // first prevents two routines from swapping the colours against each other.
    needsReactivation = false;
    mainRoutine.stop();
    setColor(fullColor);
    mainRoutine = startRoutine(blinkRoutine());
}

void Blinker::onDisable() { needsReactivation = true; }

void Blinker::onDestroy() {
    blinkerActive = false;
    mainRoutine.stop();
}

void Blinker::update() {
    if (hideAfterDisplay && !blink) setColor({0, 0, 0, 0});
}

engine::Routine Blinker::blinkRoutine() {
    while (blinkerActive) {
        if (blink) {
            // Any colour other than fullColor, such as the hidden one, leads to fullColor first.
            // At 0.3 seconds per colour a full cycle takes 0.6.
            const bool showingFull = blinkerRenderer && sameColor(blinkerRenderer->color(), fullColor);
            setColor(showingFull ? blinkColor : fullColor);
            co_await engine::Seconds{blinkDuration};
        } else {
            // Without this wait the loop would spin forever within a single frame.
            co_await engine::EndOfFrame{};
        }
    }
}

void Blinker::remapReferences(const engine::ReferenceMap& map) { map.remap(blinkerRenderer); }

}  // namespace VimoUtils::MathUtil
