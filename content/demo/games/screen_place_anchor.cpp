/*
 * Pins an object to a spot in the main camera's view, recomputing it only when the camera's
 * position, aspect or size differs from the values stored at the last move.
 */
#include "content/demo/games/screen_place_anchor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace demo::games {

void ScreenPlaceAnchor::apply() {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    const engine::Vec3 at = camera->transform().position();
    const float aspect = camera->aspect(), size = camera->orthographicSize();
    // `aspect_` and `size_` start at 0, so the first call gets past this. `place` is not compared:
    // changing it alone moves nothing until the view changes.
    if (at == cameraPosition_ && aspect == aspect_ && size == size_) return;
    cameraPosition_ = at;
    aspect_ = aspect;
    size_ = size;
    const engine::Vec2 spot = placeInView(place, at.xy(), aspect, size);
    engine::Transform& own = transform();
    // The object keeps its own z, so its depth is untouched.
    own.setPosition({spot.x, spot.y, own.position().z});
}

void ScreenPlaceAnchor::lateUpdate() { apply(); }

void keepAtScreenPlace(engine::GameObject& object, ScreenPlace place) {
    auto& anchored = object.addComponent<ScreenPlaceAnchor>();
    anchored.place = place;
    anchored.apply();
}

}  // namespace demo::games
