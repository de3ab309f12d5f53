/*
 * Gives interface tests a world driven at a fixed step by a headless runner, plus shortcuts to the
 * navigator singleton. A test registers its scenes, may install a loading screen template, starts
 * a navigation and then runs the world until the navigator stops loading. The navigator outlives a
 * test while the world does not, so process state is reset on both sides of the world's life.
 */
#pragma once
// A headless world with the process-wide state reset before and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/startup_services.h"
#include "src/video/movie_config.h"
#include "tests/interface/support/fake_loading_screen.h"
#include "tests/support/log_capture.h"

namespace interfacetest {

class InterfaceFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.05;

    void SetUp() override {
        engine::ProcessReset::resetAll();
        world = std::make_unique<engine::World>();
        runner = std::make_unique<engine::HeadlessRunner>(*world, kStep);
    }
    // The runner was built on a reference to the world, so it goes first.
    void TearDown() override {
        runner.reset();
        world.reset();
        engine::ProcessReset::resetAll();
    }

    VimoUtils::Interface::Navigation::Navigator& navigator() {
        return VimoUtils::Interface::Navigation::Navigator::getInstance();
    }
    void registerScenes(std::initializer_list<const char*> names) {
        for (const char* n : names) world->scenes().registerScene(n, [](engine::World&) {});
    }
    // An inactive template with a fake loading screen, handed to the navigator.
    void installLoadingScreenTemplate() {
        auto& tmpl = world->createObject("LoadingScreenTemplate");
        // Deactivated before the component is added, so the component joins an object that is
        // already inactive.
        tmpl.setActive(false);
        tmpl.addComponent<FakeLoadingScreen>();
        navigator().setLoadingScreenTemplate<FakeLoadingScreen>(&tmpl);
    }
    // Null when there is no screen or when it is of another type.
    FakeLoadingScreen* currentScreen() { return dynamic_cast<FakeLoadingScreen*>(navigator().loadingScreen()); }
    // An idle navigator meets the condition at once, so start the navigation before calling this.
    bool runUntilIdle(double limit = 10) {
        return runner->runUntil([&] { return !navigator().isLoading(); }, limit);
    }
    const std::string& activeScene() const { return world->scenes().activeSceneName(); }

    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

}  // namespace interfacetest
