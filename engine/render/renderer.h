#pragma once
// Base of components drawn by cameras: sorting layer (by name), sorting order and material.
// A renderer is in the frame only while it is enabled on an active object.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/draw_command.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component, public CameraDrawable {
public:
    Renderer();
    Renderer(const Renderer& other);

    const std::string& sortingLayerName() const { return layer_; }
    void setSortingLayerName(std::string name) { layer_ = std::move(name); }
    // Position of the layer in the project's table.
    int sortingLayerIndex() const;
    int sortingOrder() const { return order_; }
    void setSortingOrder(int order) { order_ = order; }
    std::uint64_t sequence() const { return sequence_; }

    // The shared material (null: the default sprite material).
    const MaterialPtr& sharedMaterial() const { return material_; }
    void setSharedMaterial(MaterialPtr m);
    // This renderer's own material, copied from the shared one on first use.
    Material& material();

protected:
    void onEnable() override;
    void onDisable() override;
    // A command carrying this renderer's sorting keys and effect parameters.
    DrawCommand baseCommand(int pass) const;

private:
    std::string layer_ = "Default";
    int order_ = 0;
    std::uint64_t sequence_;
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
