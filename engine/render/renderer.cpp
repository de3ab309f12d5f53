/*
 * Gives drawn components their sorting keys and material, and registers them with the world's
 * Graphics from onEnable until onDisable. baseCommand reads the keys anew on every call, so
 * changed settings show in the next command.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/render/sorting_layers.h"

namespace engine {

Renderer::Renderer() : sequence_(nextDrawSequence()) {}

// The copy takes its own sequence number. An owned material is cloned, so editing one renderer's
// material leaves the other alone, while a shared one stays shared.
Renderer::Renderer(const Renderer& o)
    : Component(o),
      CameraDrawable(o),
      layer_(o.layer_),
      order_(o.order_),
      sequence_(nextDrawSequence()),
      material_(o.ownsMaterial_ && o.material_ ? std::make_shared<Material>(*o.material_) : o.material_),
      ownsMaterial_(o.ownsMaterial_) {}

int Renderer::sortingLayerIndex() const { return SortingLayers::indexOf(layer_); }

void Renderer::setSharedMaterial(MaterialPtr m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        // Without a shared material a default one is made. Later calls return this same object
        // until setSharedMaterial clears the flag.
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::onEnable() { Graphics::of(world()).add(static_cast<CameraDrawable&>(*this)); }
void Renderer::onDisable() { Graphics::of(world()).remove(static_cast<CameraDrawable&>(*this)); }

DrawCommand Renderer::baseCommand(int pass) const {
    DrawCommand c;
    c.source = this;
    c.pass = pass;
    c.layer = sortingLayerIndex();
    c.order = order_;
    c.depth = transform().position().z;
    c.sequence = sequence_;
    if (material_) c.effects = material_->effects();
    return c;
}

}  // namespace engine
