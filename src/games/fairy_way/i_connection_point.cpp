/*
 * Runs one stop of the fairy's route. Activation draws which signpost gets the required letter,
 * sends the signposts out from the point and subscribes to the fairy's arrival. A tap stores the
 * point behind the tapped signpost and, if the letter is right, starts the flight there. The
 * arrival handler then finishes leftover tweens and either reports the end or activates the stored
 * point with the same fairy, so control passes from point to point through that one stored
 * reference.
 */
#include "src/games/fairy_way/i_connection_point.h"

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/color_tweens.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "src/common/logging/vimo_logger.h"
#include "src/games/fairy_way/i_arrow_mouse_event_system.h"
#include "src/games/fairy_way/i_arrow_sequence.h"
#include "src/games/fairy_way/i_fairy.h"

using VimoUtils::Events::MouseEventType;

namespace {

// Every picture and text of a signpost, the hidden letters too.
template <class Each>
void forEachTintable(I_ArrowSequence& arrow, Each&& each) {
    // Renderers that have no tint are skipped. The others reach the callback as two views of one
    // object: the renderer, which fade tweens are tied to, and the tintable, whose colour they
    // change.
    for (engine::Renderer* renderer : arrow.gameObject().getComponentsInChildren<engine::Renderer>(true))
        if (auto* tintable = dynamic_cast<engine::Tintable*>(renderer)) each(*renderer, *tintable);
}

// Kills the fade still tied to each renderer first, so a signpost tapped while it is fading in
// does not have two tweens writing its alpha. The flight is tied to the game object instead and
// carries on.
void fadeArrow(I_ArrowSequence& arrow, float toAlpha, float seconds, float delay) {
    forEachTintable(arrow, [&](engine::Renderer& renderer, engine::Tintable& tintable) {
        engine::tweens::kill(renderer);
        engine::tweens::fade(renderer, tintable, toAlpha, seconds).setDelay(delay);
    });
}

}  // namespace

void I_ConnectionPoint::ActivatePoint(I_Fairy& fairy) {
    engine::ConsoleLog::log("Activate point");
    _fairy.reset(&fairy);
    // A draw of 0.5 or more makes signpost 0 the right one, a lower draw signpost 1.
    rightArrow_ = engine::Random::value() >= 0.5f ? 0 : 1;
    for (int i = 0; i < static_cast<int>(_referenceArrows.size()); ++i) {
        I_ArrowSequence* arrow = _referenceArrows[static_cast<std::size_t>(i)].get();
        if (!arrow) {
            VimoUtils::Common::Logging::VIMOLogger::LogError("A connection point lacks an arrow: " +
                                                             gameObject().name());
            continue;
        }
        if (i == rightArrow_) {
            arrow->setCurrentChildIndex(_requiredLetterIndex);
        } else {
            arrowLetterRandomizer.emplace(arrow->children, false);
            // The required letter is blocked before the draw because OnArrowClick judges a tap by
            // the letter shown, not by rightArrow_; a wrong signpost with that letter would count
            // as right.
            arrowLetterRandomizer->randomRule->addBlock(_requiredLetterIndex);
            arrow->setCurrentChildIndex(arrowLetterRandomizer->getRandom(false));
        }
        // Added anew at each activation, since DeactivateArrow destroys it.
        auto& pointer = arrow->gameObject().addComponent<I_ArrowMouseEventSystem>();
        listen(pointer.MouseEvent,
               [this](I_ArrowSequence* target, MouseEventType type) { OnArrowClick(target, type); });
        showArrow(*arrow, _referencePositions[static_cast<std::size_t>(i)]);
    }
    // A point activated again drops its old subscription, so one arrival does not run FairyReached
    // twice.
    if (reachedToken_) fairy.OnFairyReachedPoint.remove(*reachedToken_);
    reachedToken_ = fairy.OnFairyReachedPoint.add(lifeGuard(), [this] { FairyReached(); });
}

void I_ConnectionPoint::showArrow(I_ArrowSequence& arrow, engine::Vec3 to) {
    engine::GameObject& object = arrow.gameObject();
    const engine::Vec3 from = transform().position();
    object.transform().setPosition(from);
    object.setActive(true);
    // Alpha is cleared at once because the fade below waits for its delay; otherwise the signpost
    // would stand fully visible on the point until then. With the default times it stays unseen
    // for 0.3 s, is opaque at 0.7 s and lands at 1.1 s.
    forEachTintable(arrow, [](engine::Renderer&, engine::Tintable& tintable) {
        engine::Color c = tintable.color();
        c.a = 0;
        tintable.setColor(c);
    });
    fadeArrow(arrow, 1, _fadeDuration, _apearDelay);
    engine::tweens::kill(object);
    engine::tweens::path(object, {from, to}, _moveDuration, true).setEase(moveType).setDelay(_apearDelay);
}

// A null arrow gives -1 and never matches an empty slot, which also holds null.
int I_ConnectionPoint::arrowIndexOf(const I_ArrowSequence* arrow) const {
    for (std::size_t i = 0; i < _referenceArrows.size(); ++i)
        if (arrow && _referenceArrows[i].get() == arrow) return static_cast<int>(i);
    return -1;
}

void I_ConnectionPoint::OnArrowClick(I_ArrowSequence* arrow, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    const int index = arrowIndexOf(arrow);
    if (index < 0) return;
    // Stored before anything is raised or flown, since FairyReached reads it on arrival. A wrong
    // tap stores its point too, but the right tap overwrites it before a flight starts.
    _nextConnectionPoint = _referencePoints[static_cast<std::size_t>(index)];
    const bool right = static_cast<int>(arrow->CurrentChildIndex()) == _requiredLetterIndex;
    OnArrowClickEvent.raise(right);
    if (right) {
        // Both signposts go, so no second tap can change the destination while she flies.
        for (auto& each : _referenceArrows)
            if (each) DeactivateArrow(*each);
        if (_fairy && _nextConnectionPoint)
            _fairy->FlyAlong(
                {transform().position(), arrow->transform().position(), _nextConnectionPoint->transform().position()});
        return;
    }
    engine::ConsoleLog::log("Bad!");
    // Only the tapped signpost leaves; the other one stays open for the next try.
    DeactivateArrow(*arrow);
}

// Can run twice on one signpost: after a wrong tap, the right tap deactivates both again. The
// second time the pointer component may be gone, hence the check.
void I_ConnectionPoint::DeactivateArrow(I_ArrowSequence& arrow) {
    fadeArrow(arrow, 0, _fadeDuration, 0);
    if (auto* pointer = arrow.gameObject().getComponent<I_ArrowMouseEventSystem>()) {
        pointer->RemoveAllListeners();
        world().destroy(*pointer);
    }
}

// Jumps the tweens to their end values instead of dropping them, so no signpost stays half faded
// when the fairy moves on.
void I_ConnectionPoint::completeRunningTweens() {
    for (auto& arrow : _referenceArrows) {
        if (!arrow) continue;
        engine::tweens::kill(arrow->gameObject(), true);
        forEachTintable(*arrow,
                        [](engine::Renderer& renderer, engine::Tintable&) { engine::tweens::kill(renderer, true); });
    }
    if (_fairy) engine::tweens::kill(_fairy->gameObject(), true);
}

void I_ConnectionPoint::FairyReached() {
    // Unsubscribed first: completing the tweens below must not bring the fairy here a second time.
    if (_fairy && reachedToken_) _fairy->OnFairyReachedPoint.remove(*reachedToken_);
    reachedToken_.reset();
    completeRunningTweens();
    I_ConnectionPoint* next = _nextConnectionPoint.get();
    // The flag is read from the destination, so the last point itself is never activated and needs
    // no signposts.
    const bool last = next && next->isLastPoint;
    if (last) {
        engine::ConsoleLog::log("DONE!");
    } else {
        for (auto& arrow : _referenceArrows)
            if (arrow) arrow->gameObject().setActive(false);
        setEnabled(false);
        if (next && _fairy) next->ActivatePoint(*_fairy);
        else
            VimoUtils::Common::Logging::VIMOLogger::LogError("A connection point leads nowhere: " +
                                                             gameObject().name());
    }
    // Raised after the next point has been activated, and with false also when there was no next
    // point.
    OnFairyReachedEvent.raise(last);
}

void I_ConnectionPoint::remapReferences(const engine::ReferenceMap& map) {
    for (auto& point : _referencePoints) map.remap(point);
    for (auto& arrow : _referenceArrows) map.remap(arrow);
    map.remap(_fairy);
    map.remap(_nextConnectionPoint);
}
