#pragma once
// A headless world with its platform services in a temporary folder, stepped frame by frame while
// real servers on 127.0.0.1 answer in real time. Waiting for an answer follows real time; proving that
// nothing happens steps simulated time.
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"

namespace vimo_test {

struct NetWorld {
    NetWorld() {
        engine::platform::Folders f{folder / "data", folder / "assets", folder / "documents", folder / "appdata"};
        application =
            std::make_shared<engine::platform::Application>(engine::platform::ApplicationInfo{"1.0.0", {"vimo"}});
        engine::platform::PlatformServices::of(world).configure(f, application);
    }

    // Steps frames (about 1 ms of real time apart) until the predicate holds or `limit` real time passed.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            runner.step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Steps `span` of simulated time, at full speed while nothing real is awaited. While a web request is
    // in flight, frames follow real time, since its answer comes in real time; and the run ends only once
    // none is (or after `limit`), so a request sent by mistake has reached its server before the test looks.
    void runFor(std::chrono::milliseconds span, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto& requests = engine::platform::PlatformServices::of(world).webRequests();
        const auto frames = std::llround(std::chrono::duration<double>(span).count() / runner.stepSeconds());
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (long long frame = 0; frame < frames || requests.runningCount() > 0; ++frame) {
            if (std::chrono::steady_clock::now() >= deadline) return;
            runner.step();
            if (requests.runningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A component to run routines on.
    engine::Component& host() {
        if (!host_) host_ = &world.createObject("test host").addComponent<engine::Component>();
        return *host_;
    }
    const engine::platform::Folders& folders() { return engine::platform::PlatformServices::of(world).folders(); }

    engine::platform::testing::TempFolder folder;
    std::shared_ptr<engine::platform::Application> application;
    engine::World world;
    engine::HeadlessRunner runner{world};

private:
    engine::Component* host_ = nullptr;
};

}  // namespace vimo_test
