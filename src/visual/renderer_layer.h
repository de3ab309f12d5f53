#pragma once
#include "engine/render/renderer.h"
#include "src/visual/sorting_layer_enforcer.h"

namespace VimoUtils::Visual {

// Any renderer of its object (sprite, text, line).
class RendererLayer : public SortingLayerEnforcer<engine::Renderer> {};

}  // namespace VimoUtils::Visual
