/*
 * Keeps a screen slider and a player's slider in step. While the face is not pressed, lateUpdate
 * copies range and value from the player; when the user moves the face, onFaceMoved writes the
 * value back. A hook in the Poll phase marks the player's slider as selected during a press.
 */
#include "content/demo/player_slider_face.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "src/video/controls/player_slider.h"

namespace demo {

void PlayerSliderFace::bind(engine::ui::Slider& face, VimoUtils::Interface::Video::PlayerSlider& source) {
    face_.reset(&face);
    source_.reset(&source);
    face.onValueChanged.add([ref = engine::Ref<PlayerSliderFace>(this)](float value) {
        if (ref) ref->onFaceMoved(value);
    });
    // Copies once at once, so the face starts with the player's range and value.
    lateUpdate();
}

void PlayerSliderFace::onEnable() {
    selectionHook_ = world().addHook(engine::FramePhase::Poll, [this] { markSelection(); });
}

void PlayerSliderFace::onDisable() {
    world().removeHook(engine::FramePhase::Poll, selectionHook_);
    // With the hook gone the release would go unseen and the slider would stay selected.
    if (source_) source_->selected = false;
}

void PlayerSliderFace::onFaceMoved(float value) {
    // Changes reported while lateUpdate is copying came from the player and must not go back to
    // it.
    if (!following_ && source_) source_->setValue(value);
}

void PlayerSliderFace::markSelection() {
    if (!face_ || !source_) return;
    const auto& input = engine::Input::of(world());
    // Release comes before press, so when both fall in one frame the new press decides.
    if (input.getMouseButtonUp(0)) source_->selected = false;
    if (!input.getMouseButtonDown(0)) return;
    source_->selected = false;
    auto* events = engine::ui::EventSystem::current(world());
    if (!events || !face_->isActiveAndEnabled()) return;
    const auto hits = events->raycastAll(input.mousePosition());
    if (hits.empty()) return;
    // Only the front hit counts, so a graphic lying over the slider blocks it. The hit may be a
    // child of the slider, hence the walk up the parents.
    for (engine::Transform* t = &hits.front().graphic->transform(); t; t = t->parent())
        if (t == &face_->transform()) source_->selected = true;
}

void PlayerSliderFace::lateUpdate() {
    // During a press the face leads; copying now would pull it away from the pointer.
    if (!face_ || !source_ || face_->pressed()) return;
    following_ = true;
    if (face_->minValue() != source_->minValue() || face_->maxValue() != source_->maxValue())
        face_->setRange(source_->minValue(), source_->maxValue());
    face_->setValueWithoutNotify(source_->value());
    following_ = false;
}

}  // namespace demo
