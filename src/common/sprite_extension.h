#pragma once
// Colour of a sprite and everything drawn below it in the hierarchy.
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
}

struct SpriteExtension {
    // Every sprite renderer on the renderer's object and its descendants, inactive ones included.
    static void SetColorWithChildren(engine::SpriteRenderer& sRenderer, engine::Color c);
};
