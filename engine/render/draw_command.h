#pragma once
// One frame as the back-ends receive it: camera passes, then textured quads in draw order.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

class Object;
class Texture;
class TextRun;

struct DrawCommand {
    const Object* source = nullptr;    // the component that emitted it (valid during the frame only)
    int pass = -1;                     // index into RenderFrame::passes; -1 for screen overlays
    int layer = 0;                     // sorting layer index
    int order = 0;                     // sorting order
    float depth = 0;                   // world z; farther (greater z) draws first
    std::uint64_t sequence = 0;        // creation order of the emitting renderer
    const Texture* texture = nullptr;  // null: a solid quad (or the text run's texture)
    const TextRun* text = nullptr;     // glyphs, rasterised on demand by the device
    bool outline = false;              // the text run's outline instead of its glyphs
    Rect region;                       // in texture pixels, origin at the top left
    // Screen pixels, origin at the bottom left: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> corners{};
    bool flipX = false, flipY = false;
    Color color;
    EffectParams effects;
    bool clipped = false;
    Rect clip;  // screen pixels, origin at the bottom left
};

struct CameraPass {
    const Object* camera = nullptr;
    Rect viewport;  // screen pixels, origin at the bottom left
    Color background;
    bool clear = true;
};

// Full-screen picture drawn above the camera passes and below screen overlays (video frames).
struct FullscreenPicture {
    const Texture* texture = nullptr;
    Rect destination;  // aspect kept, centred
};

struct RenderFrame {
    int width = 0, height = 0;
    std::vector<CameraPass> passes;
    std::vector<DrawCommand> commands;  // camera commands in pass order, then overlays
    FullscreenPicture picture;
    std::size_t firstOverlay = 0;  // index of the first overlay command
};

}  // namespace engine
