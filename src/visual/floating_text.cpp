/*
 * Builds a text object in the current world, gives it a 2D body and launches it through Geom.
 */
#include "src/visual/floating_text.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/text_mesh.h"
#include "src/visual/geom.h"

namespace VimoUtils::Visual {

engine::GameObject& FloatingText::makeFloatingText(const std::string& text, engine::Vec3 position, engine::Color c,
                                                   const std::string& font) {
    engine::GameObject& object = engine::World::current().createObject(OBJECT_NAME);
    object.transform().setPosition(position);
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.setColor(c);
    if (FontResolver) mesh.setFont(FontResolver(font));
    mesh.setText(text);
    // Geom::launchObj throws for an object without this body, so it has to be added before the
    // launch.
    object.addComponent<engine::Rigidbody2D>();

    // Measured after font and text are set. A half size of 1 by 0.5 puts the target 6 right and 3
    // up; this sets only the direction, as the force has the length LAUNCH_VELOCITY.
    engine::Vec2 halfSize = mesh.preferredSize(0) / engine::TextMesh::kPointsPerUnit * 0.5f;
    engine::Vec3 target = position + engine::Vec3{halfSize.x * LAUNCH_REACH, halfSize.y * LAUNCH_REACH, 0};
    Geom::launchObj(object, position, target, LAUNCH_VELOCITY);
    return object;
}

}  // namespace VimoUtils::Visual
