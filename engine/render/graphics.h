#pragma once
// The world's rendering service: keeps the cameras and the drawables that registered themselves
// (on enable), builds each frame's draw list in the Render phase and hands it to the device.
//
// Draw order: camera passes by camera depth; inside a pass by sorting layer index, sorting order,
// farther z first, then creation order; then the full-screen picture; then screen overlays by
// their order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/draw_command.h"
#include "engine/render/texture.h"

namespace engine {

class World;
class Camera;
class CameraDrawable;
class OverlayDrawable;
class RenderDevice;

class Graphics {
public:
    explicit Graphics(World& world);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    static Graphics& of(World& world);

    // Not owned; null draws nothing (and builds nothing).
    void setDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* device() const { return device_; }

    void add(Camera& camera);
    void remove(Camera& camera);
    void add(CameraDrawable& drawable);
    void remove(CameraDrawable& drawable);
    void add(OverlayDrawable& drawable);
    void remove(OverlayDrawable& drawable);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    std::size_t drawableCount() const { return drawables_.size(); }

    // A full-screen RGBA picture (rows from the top), aspect kept, shown until cleared.
    void drawFullscreenRgba(int width, int height, const std::uint8_t* rgba);
    void clearFullscreenRgba() { picture_.reset(); }

    // Builds the frame for the current screen size (also used by offscreen screenshots).
    const RenderFrame& buildFrame();
    void render();

private:
    World& world_;
    EventToken hook_ = 0;
    RenderDevice* device_ = nullptr;
    std::vector<Camera*> cameras_;
    std::vector<CameraDrawable*> drawables_;
    std::vector<OverlayDrawable*> overlays_;
    TexturePtr picture_;
    RenderFrame frame_;
};

}  // namespace engine
