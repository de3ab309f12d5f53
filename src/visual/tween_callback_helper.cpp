/*
 * Each dispatch method raises one event with a different payload: an object, a string or this
 * component.
 */
#include "src/visual/tween_callback_helper.h"

#include "engine/core/game_object.h"

namespace VimoUtils::Visual {

void TweenCallbackHelper::dispatchWithObject(engine::Ref<engine::GameObject> target) {
    // The event passes a reference, so an empty target needs a real object in its place.
    TweenEventObject.raise(target ? *target : gameObject());
}

void TweenCallbackHelper::dispatchWithString(const std::string& target) { TweenEventString.raise(target); }

void TweenCallbackHelper::dispatchWithCurrent() { TweenEventTarget.raise(*this); }

}  // namespace VimoUtils::Visual
