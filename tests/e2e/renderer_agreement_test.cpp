// The main menu and the loading screen drawn by SDL's CPU renderer and by its GPU renderer, both off
// screen, agree pixel by pixel (within the small differences of filtering and blending).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/product_setup.h"
#include "content/demo/tap.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/backend/sdl/offscreen_renderer.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/graphics.h"
#include "engine/render/image_file.h"
#include "src/common/logging/vimo_logger.h"
#include "src/data/save_data_manager.h"
#include "src/data/settings_factory.h"
#include "src/data/settings_services.h"
#include "src/data/storage_environment.h"
#include "src/interface/loading/loading_screen.h"
#include "src/interface/menu/main_interface.h"
#include "src/interface/menu/menu_pointer.h"
#include "src/interface/menu/menu_services.h"
#include "src/net/connectivity_checker.h"
#include "src/sound/sound_manager.h"
#include "tests/e2e/support/local_connectivity.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using engine::OffscreenRenderer;
using VimoUtils::Interface::MainInterface;
using VimoUtils::Interface::Video::MovieConfig;

// Videos end at once and go where they say.
class SkippedVideo : public engine::Component {
protected:
    void start() override {
        if (auto config = MovieConfig::lastInstance)
            invoke([this, next = config->targetScene] { world().scenes().loadScene(next); }, 0.05);
    }
};

struct Difference {
    int differing = 0;  // pixels with no near match in the other picture
    int worst = 0;      // largest channel difference between a pixel and its best match
};

// Filtering and rounding may move an edge by a pixel, so each pixel is matched against the other
// picture's pixel at the same place and its neighbours within `reach`.
Difference compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width, int height,
                   int tolerance, int reach = 1) {
    Difference d;
    auto at = [width](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int best = 255;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
                    int most = 0;
                    for (std::size_t c = 0; c < 3; ++c)
                        most = std::max(most, std::abs(int{a[at(x, y) + c]} - int{b[at(nx, ny) + c]}));
                    best = std::min(best, most);
                }
            d.worst = std::max(d.worst, best);
            if (best > tolerance) ++d.differing;
        }
    return d;
}

class RendererAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessReset::resetAll();
        VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
        software = OffscreenRenderer::create(OffscreenRenderer::Kind::Software, 1280, 720);
        ASSERT_NE(software, nullptr) << SDL_GetError();
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps allocations past its unloading, which the leak checker reports as ours.
        GTEST_SKIP() << "the GPU renderer is compared in the plain build only";
#endif
        setenv("SDL_VIDEODRIVER", "offscreen", 1);  // the test runner's dummy driver has no GPU renderer
        gpu = OffscreenRenderer::create(OffscreenRenderer::Kind::Accelerated, 1280, 720);
        if (!gpu) GTEST_SKIP() << "no GPU renderer off screen here: " << SDL_GetError();

        world = std::make_unique<engine::World>();
        app::Options options;
        options.dataDir = (folders / "data").string();
        options.documentsDir = (folders / "documents").string();
        options.appDataDir = (folders / "appdata").string();
        const std::string first = app::prepareWorld(*world, options, {"vimo", "disable_connectivity"}, false);
        e2etest::keepRequestsLocal();
        world->scenes().registerScene(
            "VideoPlayer", [](engine::World& w) { w.createObject("FullscreenPlayer").addComponent<SkippedVideo>(); });
        world->scenes().loadScene(first);
        runner = std::make_unique<engine::HeadlessRunner>(*world, 1.0 / 60);
    }
    void TearDown() override {
        if (world) {
            engine::ProcessReset::resetAll();
            app::shutDown(*world);
            runner.reset();
            world.reset();
        }
        VimoUtils::Common::Logging::VIMOLogger::ResetForTests();
    }

    // Both renderers draw the world's current frame; the pictures are kept for a failure's report.
    Difference drawBoth(const std::string& name) {
        const engine::RenderFrame& frame = engine::Graphics::of(*world).buildFrame();
        software->render(frame);
        gpu->render(frame);
        auto a = software->readPixels(), b = gpu->readPixels();
        if (a.size() != b.size() || a.empty()) {
            ADD_FAILURE() << "no pixels read back";
            return {};
        }
        Difference d = compare(a, b, 1280, 720, kTolerance);
        // VIMO_KEEP_RENDERS=FOLDER keeps them from a passing run too.
        const char* keep = std::getenv("VIMO_KEEP_RENDERS");
        if (d.differing > kAllowedPixels || keep) {
            const auto dir = keep && *keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
            engine::savePng((dir / (name + "_cpu.png")).string(), 1280, 720, a);
            engine::savePng((dir / (name + "_gpu.png")).string(), 1280, 720, b);
        }
        return d;
    }

    static constexpr int kTolerance = 24;
    static constexpr int kAllowedPixels = 1280 * 720 / 2000;  // stray edge pixels only

    engine::platform::testing::TempFolder folders;
    std::unique_ptr<OffscreenRenderer> software, gpu;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(RendererAgreement, MenuAndLoadingScreenLookTheSameOnBothRenderers) {
    ASSERT_TRUE(runner->runUntil([&] { return world->findObjectOfType<MainInterface>() != nullptr; }, 30));
    runner->runFor(3);
    Difference menu = drawBoth("vimo_menu");
    EXPECT_LE(menu.differing, kAllowedPixels) << "worst channel difference " << menu.worst;

    ASSERT_TRUE(demo::tapObject(*world, "cap1"));
    auto loadingFullyShown = [&] {
        auto* screen = world->findObjectOfType<VimoUtils::Interface::LoadingScreen>();
        return screen && screen->bg && screen->bg->color().a >= 1.f;
    };
    ASSERT_TRUE(runner->runUntil(loadingFullyShown, 5));
    Difference loading = drawBoth("vimo_loading");
    EXPECT_LE(loading.differing, kAllowedPixels) << "worst channel difference " << loading.worst;
}

// The pulsing star changes a small part of the menu each frame; drawing just that part over the
// frame before must give the picture a full drawing gives.
TEST_F(RendererAgreement, DrawingOnlyWhatChangedGivesTheWholePicture) {
    ASSERT_TRUE(runner->runUntil([&] { return world->findObjectOfType<MainInterface>() != nullptr; }, 30));
    runner->runFor(3);
    for (auto* renderer : {software.get(), gpu.get()}) {
        auto fresh = OffscreenRenderer::create(renderer->kind(), 1280, 720);
        ASSERT_NE(fresh, nullptr);
        int partial = 0, differing = 0;
        // A whole pulse, growing and shrinking, with a look every few frames.
        for (int frame = 1; frame <= 120; ++frame) {
            runner->step();
            const engine::RenderFrame& drawn = engine::Graphics::of(*world).buildFrame();
            renderer->render(drawn);
            partial += renderer->device().drawn() && !renderer->device().drewWhole();
            if (frame % 8 != 0) continue;
            fresh->device().forceRedraw();
            fresh->render(drawn);
            differing =
                std::max(differing, compare(renderer->readPixels(), fresh->readPixels(), 1280, 720, 0, 0).differing);
        }
        const char* kind = renderer == gpu.get() ? "GPU" : "CPU";
        EXPECT_GT(partial, 100) << kind;
        EXPECT_EQ(differing, 0) << kind;
    }
}

}  // namespace
