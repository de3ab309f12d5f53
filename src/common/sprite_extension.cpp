/*
 * Writes one colour over the sprite renderers from the given object down, replacing whatever
 * colours the children had.
 */
#include "src/common/sprite_extension.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

void SpriteExtension::SetColorWithChildren(engine::SpriteRenderer& sRenderer, engine::Color c) {
    for (engine::SpriteRenderer* r : sRenderer.gameObject().getComponentsInChildren<engine::SpriteRenderer>(true))
        r->setColor(c);
}
