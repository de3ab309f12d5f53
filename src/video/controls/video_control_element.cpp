/*
 * Slides a control between two positions at constant speed, so an interrupted move takes a
 * proportionally shorter time.
 */
#include "src/video/controls/video_control_element.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "src/video/controls/control_move_time.h"

namespace VimoUtils::Interface::Video {

void VideoControlElement::Show(float speed) {
    showing = true;
    moveTo(visiblePosition, speed);
}

void VideoControlElement::Hide(float speed) {
    showing = false;
    moveTo(hiddenPosition, speed);
}

void VideoControlElement::moveTo(engine::Vec3 target, float speed) {
    // Dropped before the position is read, so the old tween cannot go on pulling against the new
    // one.
    move_.kill();
    engine::Transform& t = transform();
    const float time = controlMoveTime(visiblePosition, hiddenPosition, t.position(), target, speed);
    // Also covers a control already at its target, which needs no tween.
    if (time <= 0) {
        t.setPosition(target);
        return;
    }
    move_ = engine::tweens::move(gameObject(), target, time).setEase(engine::Ease::Linear);
}

}  // namespace VimoUtils::Interface::Video
