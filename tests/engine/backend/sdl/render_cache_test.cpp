#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

// The window on SDL's offscreen driver with the CPU renderer, which keeps scaled copies too.
class RenderCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            app = std::make_unique<engine::SdlApp>(
                world, engine::SdlWindowOptions{.width = 320, .height = 180, .vsync = false, .softwareRenderer = true});
        } catch (const std::exception& e) {
            GTEST_SKIP() << e.what();
        }
    }

    static engine::SpriteRenderer& picture(engine::World& w, const std::string& name, float x, float y) {
        auto& o = w.createObject(name);
        o.transform().setPosition({x, y, 0});
        auto& r = o.addComponent<engine::SpriteRenderer>();
        // A texture of its own for each, as a scene's pictures are.
        r.setSprite(engine::Sprite::whole(engine::Texture::solid(30, 30, 0x3366ccffu, name)));
        return r;
    }

    static void camera(engine::World& w) {
        auto& o = w.createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -10});
        o.addComponent<engine::Camera>().setBackgroundColor({0, 0, 0, 1});
    }

    std::size_t cached() const { return app->renderDevice().cachedTextures(); }

    engine::World world;
    std::unique_ptr<engine::SdlApp> app;
};

TEST_F(RenderCacheTest, SceneChangeReturnsTheTextureCacheToItsOldSize) {
    world.scenes().registerScene("Small", [](engine::World& w) {
        camera(w);
        picture(w, "one", 0, 0);
    });
    world.scenes().registerScene("Crowded", [](engine::World& w) {
        camera(w);
        for (int i = 0; i < 24; ++i) picture(w, "p" + std::to_string(i), static_cast<float>(i % 6) - 3, (i / 6) - 2.f);
    });
    world.scenes().loadScene("Small");
    app->run(4);
    const std::size_t small = cached();
    ASSERT_GT(small, 0u);

    world.scenes().loadScene("Crowded");
    app->run(4);
    EXPECT_GE(cached(), small + 24);

    world.scenes().loadScene("Small");
    app->run(4);
    EXPECT_EQ(cached(), small);
}

// Only drawn frames age the entries, and a still screen draws none: what left it must still go.
TEST_F(RenderCacheTest, StillScreenLetsGoOfPicturesNoLongerOnIt) {
    camera(world);
    picture(world, "stays", -3, 0);
    auto& leaves = picture(world, "leaves", 3, 0);
    leaves.gameObject().setActive(false);
    app->run(4);
    const std::size_t alone = cached();

    leaves.gameObject().setActive(true);  // a small part of the screen changes: no whole frame
    app->run(4);
    ASSERT_GT(cached(), alone);
    leaves.gameObject().setActive(false);
    app->run(150);  // past the settling time
    EXPECT_EQ(cached(), alone);
}

// A picture growing and dissolving asks for a new copy every frame; the earlier steps must not pile up
// (they did, to tens of MB, until the periodic sweep).
TEST_F(RenderCacheTest, AnimatedPictureKeepsOnlyItsCurrentCopies) {
    camera(world);
    picture(world, "stays", -3, 0);
    app->run(4);
    const std::size_t still = cached();
    auto& growing = picture(world, "growing", 2, 0);
    for (int frame = 0; frame < 25; ++frame) {
        const float scale = 1.2f + 0.05f * static_cast<float>(frame);
        growing.transform().setLocalScale({scale, scale, 1});
        growing.material().setFloat(engine::material_params::kDissolveAmount, 0.02f * static_cast<float>(frame));
        app->run(1);
        // Its source, its effect copy and that copy at its size on screen; the step before it at most.
        EXPECT_LE(cached(), still + 4) << "frame " << frame;
    }
}

}  // namespace
