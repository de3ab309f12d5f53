/*
 * Applies the shared sorting layer template to line renderers and adds nothing of its own.
 */
#pragma once
#include "engine/render/line_renderer.h"
#include "src/visual/sorting_layer_enforcer.h"

namespace VimoUtils::Visual {

class LineRendererLayer : public SortingLayerEnforcer<engine::LineRenderer> {};

}  // namespace VimoUtils::Visual
