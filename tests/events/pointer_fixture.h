/*
 * SetUp builds the world, runner, camera and script; a test then adds boxes and input, and
 * runScript steps the runner so that the recorders fill events. Records are keyed by the script's
 * current frame, the same numbering used to schedule input, so the two can be compared directly.
 * The runner and the script are given the same step to stay in time with each other.
 */
#pragma once
// A headless world with a main camera (and its camera component), scripted touches at world points,
// and clickable boxes whose pointer events are recorded per frame as "name TYPE".
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/input/input_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/vimo_cam.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/mouse_event_system.h"
#include "tests/support/log_capture.h"

namespace pointertest {

using VimoUtils::Events::MouseEventProccessor;
using VimoUtils::Events::MouseEventSystem;
using VimoUtils::Events::MouseEventType;

inline const char* typeName(MouseEventType type) {
    // Indexed by the enumerator's value, so the names must keep the order of MouseEventType and
    // grow with it.
    static const char* names[] = {"CLICK", "DOUBLE_CLICK", "OVER", "ENTER", "DOWN", "PRESSED", "UP", "EXIT"};
    return names[static_cast<int>(type)];
}

using FrameEvents = std::map<int, std::vector<std::string>>;

// Tests fill this by position, as in {"L10", 9, false}, so reordering the fields would silently
// change their cases.
struct Look {
    std::string layer = "Default";  // empty: no renderer
    int order = 0;
    bool clickable = true;
    bool active = true;
};

class PointerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The layer list is static state outside the world, set before renderers name a layer and
        // put back in TearDown so the next test does not inherit it.
        engine::SortingLayers::set({"Default", "L2", "L10"});
        world = std::make_unique<engine::World>();
        runner = std::make_unique<engine::HeadlessRunner>(*world, step);
        auto& cameraObject = world->createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<engine::Camera>();
        cameraObject.addComponent<VimoUtils::Common::VIMOCam>();
        script = std::make_unique<engine::InputScript>(*world, step);
        script->setWorldToScreen([this](engine::Vec3 p) { return screenOf(p); });
    }
    void TearDown() override {
        // The script and the runner were built on a reference to the world, so they go before it.
        script.reset();
        runner.reset();
        world.reset();
        engine::SortingLayers::reset();
    }

    engine::Vec2 screenOf(engine::Vec3 worldPoint) const { return camera->worldToScreenPoint(worldPoint).xy(); }
    // Fetched anew on each call, because the instance is replaced once its object has been
    // destroyed.
    MouseEventProccessor& processor() { return MouseEventProccessor::Instance(); }

    // A 1 x 1 box at `at`; its pointer events are recorded under its name.
    engine::GameObject& clickable(const std::string& name, engine::Vec3 at, const Look& look = {}) {
        auto& go = world->createObject(name);
        go.transform().setPosition(at);
        // Comes before the pointer component, which logs a warning when it is added to an object
        // without a 2D collider.
        go.addComponent<engine::BoxCollider2D>();
        if (!look.layer.empty()) {
            auto& sprite = go.addComponent<engine::SpriteRenderer>();
            sprite.setSortingLayerName(look.layer);
            sprite.setSortingOrder(look.order);
        }
        if (look.clickable) record(go.addComponent<MouseEventSystem>(), name);
        go.setActive(look.active);
        return go;
    }
    void record(MouseEventSystem& pointer, const std::string& label) {
        // The label is copied into the handler, which outlives this call. The map entry is made on
        // the first event of a frame, so silent frames have none.
        pointer.MouseEvent.add([this, label](engine::GameObject*, MouseEventType type) {
            events[script->currentFrame()].push_back(label + " " + typeName(type));
        });
    }

    // Raw touch of finger 0 at a world point on a frame of the script.
    void touch(int frame, engine::Vec3 at, void (engine::InputSource::*action)(int, engine::Vec2)) {
        // Converted when the touch is scheduled, so moving the camera afterwards does not shift
        // it.
        const engine::Vec2 pixel = screenOf(at);
        script->at(frame, [=](engine::InputSource& s) { (s.*action)(0, pixel); });
    }
    void runScript(int extraFrames = 1) { runner->step(script->lastFrame() + extraFrames); }

    // Has to be chosen before SetUp, as in a derived constructor; a later change does not reach
    // the runner or the script.
    double step = 0.05;
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<engine::InputScript> script;
    // Owned by the world, so valid only between SetUp and TearDown.
    engine::Camera* camera = nullptr;
    FrameEvents events;
};

}  // namespace pointertest
