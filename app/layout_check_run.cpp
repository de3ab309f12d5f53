/*
 * Loads every scene of the product at each requested size, in one check world, and prints the
 * layout faults found. Each scene is looked at several times as its frames run, then its hidden
 * panels are opened one by one. A single counter, captured by reference, gathers the faults from
 * all of this and decides the closing line and the exit code.
 */
#include "app/layout_check_run.h"

#include "app/product_check_world.h"
#include "content/demo/layout_check.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace app {

namespace {
// Frames before each look at a scene: built and started, after the first moves in, and later
// once what waits for the spoken task has come up.
constexpr int kFramesBeforeLooks[] = {30, 120, 360};
// Frames a panel runs after it is opened, before its elements are collected.
constexpr int kFramesForAPanel = 30;
}  // namespace

int runLayoutCheck(const Options& options, std::FILE* report) {
    int faults = 0;
    inProductCheckWorld(options, [&](engine::World& world, const demo::ProductFile&, engine::HeadlessRunner& runner) {
        auto& screen = engine::Screen::of(world);
        for (const auto& [width, height] : options.checkLayout) {
            // The size is reported before the scene is loaded, so the scene is built at that size.
            screen.reportSize(width, height, true);
            for (const auto& name : world.scenes().sceneNames()) {
                std::vector<std::vector<demo::LayoutFault>> looks;
                try {
                    world.scenes().loadScene(name);
                    // The steps add up: the looks fall after 30, 150 and 510 frames in the scene.
                    for (int frames : kFramesBeforeLooks) {
                        runner.step(frames);
                        looks.push_back(demo::findLayoutFaults(demo::collectLayoutElements(world), screen.size()));
                    }
                } catch (const std::exception& e) {
                    std::fprintf(report, "%dx%d %s: cannot be built: %s\n", width, height, name.c_str(), e.what());
                    ++faults;
                    // A scene that throws counts as one fault; its panels are skipped and the next
                    // scene still gets its turn.
                    continue;
                }
                auto say = [&](const std::vector<demo::LayoutFault>& found, const std::string& place) {
                    for (const auto& fault : found) {
                        std::fprintf(report, "%dx%d %s: %s %s\n", width, height, place.c_str(), fault.element.c_str(),
                                     fault.what.c_str());
                        ++faults;
                    }
                };
                say(demo::lastingFaults(looks), name);
                // Each panel opened on its own, as it covers the scene.
                for (engine::GameObject* panel : demo::hiddenPanels(world)) {
                    panel->setActive(true);
                    runner.step(kFramesForAPanel);
                    say(demo::findLayoutFaults(demo::collectLayoutElements(world, panel), screen.size()),
                        name + " (" + panel->name() + ")");
                    // Closed again before the next panel opens, so that two panels are not open
                    // over each other.
                    panel->setActive(false);
                }
            }
        }
    });
    if (faults == 0) std::fprintf(report, "layout check: every element fits\n");
    else
        std::fprintf(report, "layout check: %d faults\n", faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace app
