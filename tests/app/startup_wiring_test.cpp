// The start-up's service table reaches the platform's application services.
#include "app/startup_wiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "src/interface/startup_services.h"

namespace {

using VimoUtils::Interface::StartupServices;

class StartupWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartupServices::reset();
        application =
            std::make_shared<engine::platform::Application>(engine::platform::ApplicationInfo{"1.0.0", {"vimo"}});
        // The application goes into the world's platform services before the wiring runs, because
        // wireStartupServices is given only the world and an empty second argument and so has no
        // other way to this object.
        engine::platform::PlatformServices::of(world).configure(
            {folder / "data", folder / "assets", folder / "documents", folder / "appdata"}, application);
        app::wireStartupServices(world, {});
    }
    // The table is static and outlives the fixture, so it is cleared here, before the world and
    // the application it was wired for are destroyed.
    void TearDown() override { StartupServices::reset(); }

    engine::platform::testing::TempFolder folder;
    engine::World world;
    std::shared_ptr<engine::platform::Application> application;
};

TEST_F(StartupWiringTest, PlatformEntriesReachTheApplication) {
    auto& services = StartupServices::get();
    int cursorResets = 0;
    application->cursorReset().add([&] { ++cursorResets; });
    services.resetCursor();
    EXPECT_EQ(cursorResets, 1);

    services.runInBackground(true);
    services.keepScreenAwake();
    services.disableAnalytics();
    services.setCrashReportMetadata("LOADED_SCENE", "Interface");
    EXPECT_TRUE(application->runInBackground());
    EXPECT_TRUE(application->keepScreenAwake());
    // This entry works in the opposite sense to its neighbours: disableAnalytics() has to show up
    // as analyticsEnabled() being false.
    EXPECT_FALSE(application->analyticsEnabled());
    EXPECT_EQ(application->crashMetadata("LOADED_SCENE"), "Interface");
}

}  // namespace
