#pragma once
// Keeps the renderer of its object on the configured sorting layer, whoever changes it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace VimoUtils::Visual {

template <class RendererType>
class SortingLayerEnforcer : public engine::Component {
public:
    // Empty leaves the renderer alone.
    std::string sortingLayer;

protected:
    void update() override {
        if (sortingLayer.empty()) return;
        if (auto* r = gameObject().getComponent<RendererType>(); r && r->sortingLayerName() != sortingLayer)
            r->setSortingLayerName(sortingLayer);
    }
};

}  // namespace VimoUtils::Visual
