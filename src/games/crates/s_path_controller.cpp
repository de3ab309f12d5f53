/*
 * Starts a picture's ride along the waypoints and reports when it reaches the end without having
 * been taken.
 */
#include "src/games/crates/s_path_controller.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "src/games/crates/s_crate.h"
#include "src/games/crates/s_element.h"

void S_PathController::StartPath(S_Element& element) {
    Element.reset(&element);
    element.State = S_Element::kRiding;
    engine::tweens::path(element.gameObject(), path_waypoints, element._speed)
        .setEase(element.moveType)
        .setOnComplete([self = engine::Ref<S_PathController>(this), rider = engine::Ref<S_Element>(&element)] {
            // A picture that a crate has taken is no longer kRiding and is not reported. The
            // spawner ignores the raised true and counts the event as a miss.
            if (!self || !rider || rider->State != S_Element::kRiding) return;
            rider->State = S_Element::kArrived;
            self->OnElementDestroy.raise(true);
        });
}

void S_PathController::remapReferences(const engine::ReferenceMap& map) {
    map.remap(Element);
    map.remap(SelectedCrate);
}
