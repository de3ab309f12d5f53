/*
 * Flies one card between its home and a landing point and passes accepted taps to its listeners.
 * MoveIn sets CanClick on arrival; the judgement or the flight home takes it away again. ready
 * works the other way round: it is false from the start of MoveIn until MoveOut has finished, and
 * the manager deals the next round only when it is true on its cards.
 */
#include "src/games/matching/clickable_object_sequence.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/common/exceptions.h"
#include "src/common/vimo_cam.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/visual/sequence_mouse_event.h"
#include "src/visual/vimo_grayscale.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Visual::VIMOGrayscale;

void ClickableObjectSequence::awake() {
    ObjectSequence::awake();
    // Home is wherever the scene placed the card, so it has to be read before the first MoveIn
    // changes the position.
    initPosition = transform().position();
}

void ClickableObjectSequence::start() {
    ObjectSequence::start();
    if (!overlay) throw VimoUtils::ArgumentNullException("Please asign overaly instance!");
    auto& pointer = gameObject().getOrAddComponent<VimoUtils::Events::SequenceMouseEvent>();
    listen(pointer.MouseEvent,
           [this](VimoUtils::Visual::ObjectSequence* target, MouseEventType type) { doImageClick(target, type); });
    VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void ClickableObjectSequence::MoveIn(engine::Vec3 position) {
    screenPosition = position;
    ready = false;
    // Taps are refused during the delay and the flight; with the default moveDuration the card
    // opens after 0.3 + 0.5 = 0.8 seconds.
    CanClick = false;
    engine::tweens::kill(gameObject());
    engine::tweens::move(gameObject(), position, moveDuration)
        .setDelay(MOVE_IN_DELAY)
        .setEase(engine::Ease::OutExpo)
        .setOnComplete([this] { CanClick = true; });
}

void ClickableObjectSequence::MoveOut() {
    ready = false;
    CanClick = false;
    // A flight in that is still running would compete with the way home for the card's position.
    engine::tweens::kill(gameObject());
    engine::tweens::move(gameObject(), initPosition, moveDuration).setEase(engine::Ease::InExpo).setOnComplete([this] {
        // The grey is taken off only at home, so a wrong card keeps it while it flies out, and it
        // comes back clean for the next picture.
        removeGreyScale();
        ready = true;
    });
}

void ClickableObjectSequence::CheckResult(bool correct) {
    // The grey goes on the shown child alone, not on the card, so the card's other pictures keep
    // their colours.
    if (!correct)
        if (engine::GameObject* shown = CurrentChild()) shown->getOrAddComponent<VIMOGrayscale>().SetGrayScale();
    CanClick = false;
}

// Goes through all the children rather than the shown one. The colour is restored before the
// component is destroyed, and a later wrong answer adds a new one through getOrAddComponent.
void ClickableObjectSequence::removeGreyScale() {
    for (const auto& picture : children) {
        if (!picture) continue;
        for (VIMOGrayscale* grey : picture->getComponents<VIMOGrayscale>()) {
            grey->SetColored();
            world().destroy(*grey);
        }
    }
}

void ClickableObjectSequence::doImageClick(VimoUtils::Visual::ObjectSequence*, MouseEventType type) {
    // The raycast in isOverChar comes last, so it runs only for a real click on a card that is
    // open.
    if (type != MouseEventType::CLICK || !CanClick || isOverChar()) return;
    eventClickSender.raise(static_cast<int>(CurrentChildIndex()), this);
    // The overlay goes away on the first accepted tap, whether right or wrong; refused taps leave
    // it in place.
    if (overlay && overlay->activeSelf()) overlay->setActive(false);
}

// Without a main camera the point can't be placed in the world and the tap is let through. The
// pointer position comes from VIMOCam when there is one, otherwise from the raw input.
bool ClickableObjectSequence::isOverChar() const {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return false;
    const VimoUtils::Common::VIMOCam* cam = VimoUtils::Common::VIMOCam::Instance();
    const engine::Vec2 screen = cam ? cam->getMousePosition().xy() : engine::Input::of(world()).mousePosition();
    // The zero direction makes this a test of a single point. All hits are examined, because the
    // card's own collider may be among them along with the character's.
    for (const auto& hit : engine::Physics2D::of(world()).raycastAll(camera->screenToWorld(screen), {0, 0}))
        if (hit.collider && hit.collider->gameObject().name() == CHAR_COLLIDER_NAME) return true;
    return false;
}

void ClickableObjectSequence::remapReferences(const engine::ReferenceMap& map) {
    ObjectSequence::remapReferences(map);
    map.remap(overlay);
}
