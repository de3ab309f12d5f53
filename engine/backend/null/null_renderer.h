#pragma once
// A render device that draws nothing and records each frame's draw list, so tests can check what
// would be on screen, in draw order.
#include <array>
#include <string>
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/render_device.h"

namespace engine {

struct DrawRecord {
    enum class Kind { Sprite, Text, Solid } kind = Kind::Solid;
    std::string object;    // name of the emitting object
    std::string text;      // the run's text for Kind::Text
    bool outline = false;  // a text run's outline, drawn under its glyphs
    int pass = -1;         // camera pass, -1 for overlays
    int layer = 0, order = 0;
    Color color;
    EffectParams effects;
    std::array<Vec2, 4> corners{};
    bool clipped = false;
    Rect clip;
    Rect bounds() const;  // axis-aligned bounds of the corners
};

class NullRenderer final : public RenderDevice {
public:
    void render(const RenderFrame& frame) override;

    int framesRendered() const { return frames_; }
    const std::vector<DrawRecord>& lastFrame() const { return records_; }
    const std::vector<CameraPass>& lastPasses() const { return passes_; }
    bool lastHadPicture() const { return picture_; }
    // Object names in draw order (texts once per run).
    std::vector<std::string> drawOrder() const;
    // The first record of an object, or null.
    const DrawRecord* find(const std::string& object) const;

private:
    int frames_ = 0;
    std::vector<DrawRecord> records_;
    std::vector<CameraPass> passes_;
    bool picture_ = false;
};

}  // namespace engine
