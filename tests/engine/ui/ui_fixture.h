#pragma once
// A headless world with an 800x600 screen, an overlay canvas scaled from 800x600, an event
// system, the recording renderer, and pointer helpers that inject mouse input.
#include <algorithm>

#include "engine/backend/null/headless_runner.h"
#include "engine/backend/null/null_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace enginetest {

class UiFixture {
public:
    UiFixture() {
        engine::Graphics::of(world).setDevice(&device);
        engine::Screen::of(world).reportSize(800, 600, false);
        canvas = &engine::ui::build::overlayCanvas(world, "Canvas", {800, 600}, 0);
        // Scaled by the width alone, so a wide screen's canvas is shorter than the reference.
        canvas->gameObject().getComponent<engine::ui::CanvasScaler>()->setKeepsReferenceInside(false);
        engine::ui::build::ensureEventSystem(world);
    }
    engine::Input& input() { return engine::Input::of(world); }
    void press(engine::Vec2 p) {
        input().mouseMove(p);
        input().mouseButton(0, true);
        runner.step();
    }
    void moveTo(engine::Vec2 p) {
        input().mouseMove(p);
        runner.step();
    }
    void release(engine::Vec2 p) {
        input().mouseMove(p);
        input().mouseButton(0, false);
        runner.step();
    }
    void click(engine::Vec2 p) {
        press(p);
        release(p);
    }
    // Screen bounds of an element after layout.
    static engine::Rect screenRect(const engine::ui::RectTransform& rt) {
        auto c = rt.worldCorners();
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (auto& p : c)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Centre of an element on screen.
    static engine::Vec2 centre(const engine::ui::RectTransform& rt) {
        engine::Rect r = screenRect(rt);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::NullRenderer device;
    engine::ui::RectTransform* canvas = nullptr;
};

}  // namespace enginetest
