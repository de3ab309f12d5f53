/*
 * Turns pointer events into card events and runs the card's dissolve, where amount 0 is fully
 * shown and 1 is gone. Integrate and Desintegrate set whether the finger is reported, then start a
 * fade that replaces the one in progress. InTransition stays true until that fade ends, which
 * blocks taps and lets the owner wait for it.
 */
#include "src/games/letters/a_letter_element.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "src/visual/dissolve_effect.h"
#include "src/visual/sequence_mouse_event.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Visual::ObjectSequence;

namespace {
// Above this the card is mostly gone and takes no tap.
constexpr float kTapDissolveLimit = 0.5f;
}  // namespace

void A_LetterElement::start() {
    ObjectSequence::start();
    auto& pointer = gameObject().getOrAddComponent<VimoUtils::Events::SequenceMouseEvent>();
    listen(pointer.MouseEvent, [this](ObjectSequence* target, MouseEventType type) { OnElementClick(target, type); });
}

void A_LetterElement::Integrate() {
    captureMouseEvents = false;
    fade(1);
}

void A_LetterElement::Desintegrate() {
    captureMouseEvents = true;
    fade(-1);
}

void A_LetterElement::fade(int side) {
    // Two fades at once would pull the amount in opposite directions; the new one goes on from
    // wherever the old one stopped.
    fade_.stop();
    // Raised before the routine starts, because a fade with nothing to do lowers it without
    // waiting for a frame.
    inTransition_ = true;
    fade_ = startRoutine(DoFXIntegration(side));
}

engine::Routine A_LetterElement::DoFXIntegration(int side) {
    const float target = side > 0 ? 1.f : 0.f;
    while (desintegrationFX && desintegrationFX->amount() != target) {
        const float step = static_cast<float>(world().time().deltaTime);
        const float now = desintegrationFX->amount();
        // The clamp lands exactly on the target, which the float comparison needs: 0.9 with a step
        // of 0.25 gives 1, not 1.15.
        desintegrationFX->setAmount(side > 0 ? std::min(now + step, target) : std::max(now - step, target));
        if (desintegrationFX->amount() == target) break;
        co_await engine::NextFrame{};
    }
    inTransition_ = false;
}

void A_LetterElement::OnElementClick(ObjectSequence*, MouseEventType type) {
    switch (type) {
        case MouseEventType::CLICK:
            // A card that has finished dissolving is no longer in transition; its amount of 1
            // refuses the tap instead.
            if (inTransition_ || (desintegrationFX && desintegrationFX->amount() > kTapDissolveLimit)) return;
            OnElementClickEvent.raise(this);
            return;
        case MouseEventType::ENTER:
            if (captureMouseEvents) OnElementEnter.raise(ShownWord());
            return;
        case MouseEventType::EXIT:
            if (captureMouseEvents) OnElementExit.raise();
            return;
        default: return;
    }
}

ObjectSequence* A_LetterElement::PicturesOf(int state) const {
    const auto index = static_cast<std::size_t>(state);
    if (state < 0 || index >= children.size() || !children[index]) return nullptr;
    return children[index]->getComponent<ObjectSequence>();
}

// Goes down two levels, from the shown look to its shown picture, and gives an empty string if
// either is missing.
std::string A_LetterElement::ShownWord() const {
    const ObjectSequence* pictures = PicturesOf(static_cast<int>(CurrentChildIndex()));
    const engine::GameObject* picture = pictures ? pictures->CurrentChild() : nullptr;
    return picture ? picture->name() : std::string();
}

void A_LetterElement::remapReferences(const engine::ReferenceMap& map) {
    ObjectSequence::remapReferences(map);
    map.remap(desintegrationFX);
}
