#pragma once
// What the frame builder asks for draw commands: things seen by cameras, and screen overlays.
#include <cstdint>
#include <vector>

#include "engine/render/draw_command.h"

namespace engine {

class Camera;

class CameraDrawable {
public:
    virtual ~CameraDrawable() = default;
    // Appends commands as seen by `camera`; `pass` goes into each command.
    virtual void emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) = 0;
};

class OverlayDrawable {
public:
    virtual ~OverlayDrawable() = default;
    virtual int overlayOrder() const = 0;
    virtual std::uint64_t overlaySequence() const = 0;
    virtual void emitOverlay(std::vector<DrawCommand>& out) = 0;
};

// Creation order shared by every drawable (the last tie-breaker of draw order).
std::uint64_t nextDrawSequence();

}  // namespace engine
