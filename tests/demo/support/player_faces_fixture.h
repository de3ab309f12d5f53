#pragma once
// The video player scene with the demo's control faces on a 1280x720 screen, and mouse taps and
// drags on those faces.
#include <string>

#include "content/demo/video_player_controls.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/video/support/video_fixture.h"

namespace demotest {

class PlayerFacesFixture : public videotest::VideoFixture {
protected:
    void SetUp() override {
        VideoFixture::SetUp();
        engine::Graphics::of(*world).setDevice(&device);
        engine::Screen::of(*world).reportSize(1280, 720, false);
        onPlayerBuilt = [](videotest::FullscreenPlayer& p) { demo::addVideoPlayerControls(p.world(), p); };
    }
    // Active objects only: a hidden face is not found.
    engine::ui::RectTransform* face(const std::string& name) {
        engine::GameObject* object = world->find(name);
        return object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
    }
    engine::Vec2 centreOf(const std::string& name) {
        auto* rect = face(name);
        EXPECT_NE(rect, nullptr) << name;
        return rect ? enginetest::UiFixture::centre(*rect) : engine::Vec2{};
    }
    // The screen point at a share of a slider face's width.
    engine::Vec2 along(const std::string& name, float share) {
        engine::Rect r = enginetest::UiFixture::screenRect(*face(name));
        return {r.x + r.width * share, r.y + r.height / 2};
    }
    engine::Input& input() { return engine::Input::of(*world); }
    void press(engine::Vec2 p) {
        input().mouseMove(p);
        input().mouseButton(0, true);
        runner->step();
    }
    void moveTo(engine::Vec2 p) {
        input().mouseMove(p);
        runner->step();
    }
    void release() {
        input().mouseButton(0, false);
        runner->step();
    }
    void tap(engine::Vec2 p) {
        press(p);
        release();
        runner->step();
    }

    engine::NullRenderer device;
};

}  // namespace demotest
