#pragma once
// What a frame's draw list shows, in a form that can be kept and compared with the next frame's,
// to find the parts of the screen that must be drawn again (all of it, some areas, or nothing).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

struct RenderFrame;

struct CommandKey {
    std::uint64_t texture = 0, version = 0;
    const void* text = nullptr;
    std::size_t textHash = 0;
    int pass = 0;
    Rect region, clip;
    std::array<Vec2, 4> corners{};
    Color color;
    EffectParams effects;
    bool flipX = false, flipY = false, clipped = false;
    Rect area;  // screen pixels it may touch: whole pixels, origin at the bottom left; empty when off screen
    bool operator==(const CommandKey&) const = default;
};

struct PassKey {
    Rect viewport;
    Color background;
    bool clear = true;
    bool operator==(const PassKey&) const = default;
};

struct FrameKey {
    int width = 0, height = 0;
    std::vector<PassKey> passes;
    std::vector<CommandKey> commands;
    std::size_t firstOverlay = 0;
    std::uint64_t picture = 0, pictureVersion = 0;
    Rect pictureRect;
    bool operator==(const FrameKey&) const = default;
    // Equal but for the commands: the same screen, passes and picture.
    bool sameSetting(const FrameKey& other) const;
};

// Fills `key` (its vectors' storage is reused).
void describeFrame(const RenderFrame& frame, FrameKey& key);

// The screen areas (whole pixels, origin at the bottom left, not overlapping) where `after` may
// look different from `before`, for two frames of the same setting. Commands equal in both lists
// and in the same order relative to each other cover the same pixels the same way, so only the
// areas of the others count. Close or many areas are merged, so the list stays short.
std::vector<Rect> changedAreas(const FrameKey& before, const FrameKey& after);

}  // namespace engine
