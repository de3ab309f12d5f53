/*
 * Gives render tests a small scene they can step and inspect without a window. The constructor
 * connects the device to the world's graphics and adds the camera, after which tests add sprites
 * and call the runner to have a frame recorded.
 */
#pragma once
// A headless world with a main camera and the recording null renderer.
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"

namespace enginetest {

class RenderFixture {
public:
    RenderFixture() {
        engine::Graphics::of(world).setDevice(&device);
        auto& camObj = world.createObject("Main Camera");
        camObj.setTag("MainCamera");
        // Standing at z = -10 keeps sprites at the default z = 0 in front of the camera.
        camObj.transform().setPosition({0, 0, -10});
        camera = &camObj.addComponent<engine::Camera>();
    }
    // The returned reference points at a component of an object in the world, so it must not be
    // used once that object is destroyed.
    engine::SpriteRenderer& sprite(const std::string& name, const std::string& layer = "Default", int order = 0,
                                   engine::Vec3 pos = {}) {
        auto& o = world.createObject(name);
        o.transform().setPosition(pos);
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.setSprite(engine::Sprite::whole(texture));
        r.setSortingLayerName(layer);
        r.setSortingOrder(order);
        return r;
    }

    engine::World world;
    // Built from the world, so it has to be declared after it.
    engine::HeadlessRunner runner{world};
    engine::NullRenderer device;
    engine::Camera* camera = nullptr;
    // White, so a sprite's colour shows unchanged; 100 px make one unit.
    engine::TexturePtr texture = engine::Texture::solid(100, 100, 0xffffffffu, "white100");
};

}  // namespace enginetest
