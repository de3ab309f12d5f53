#include "src/events/topmost_hit.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "src/events/render_order.h"

namespace VimoUtils::Events {

engine::Collider2D* findTopmostHit(engine::World& world, engine::Vec3 screenPosition) {
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return nullptr;
    const engine::Ray ray = camera->screenPointToRay(screenPosition.xy());
    const auto hits = engine::Physics2D::of(world).raycastAll(ray.origin.xy(), ray.direction.xy());
    // The last of the hits sorted ascending: a scan keeps the last of equals as a stable sort would,
    // and needs no strict ordering from the comparison.
    engine::Collider2D* top = nullptr;
    for (const auto& hit : hits)
        if (!top || compareRenderOrder(top, hit.collider) <= 0) top = hit.collider;
    if (!top || !top->gameObject().activeInHierarchy()) return nullptr;
    return top;
}

}  // namespace VimoUtils::Events
