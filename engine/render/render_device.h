#pragma once
// What draws a frame: the SDL renderer, an offscreen software renderer, or the recording null device.
namespace engine {

struct RenderFrame;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void render(const RenderFrame& frame) = 0;
};

}  // namespace engine
