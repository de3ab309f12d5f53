/*
 * Gathers a world's cameras, drawables and overlays and turns them into one flat draw list per
 * frame. The Render hook calls render, which has buildFrame refill frame_: each enabled camera
 * opens a pass and lets the drawables emit into it, then the picture is placed and the overlays
 * append their commands. The lists hold plain pointers, so an object must be removed before it is
 * destroyed. buildFrame returns a reference to frame_, which the next call overwrites.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <atomic>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"

namespace engine {

// Atomic, so callers on different threads still get distinct numbers; the first is 1.
std::uint64_t nextDrawSequence() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

namespace {
template <class T>
void addOnce(std::vector<T*>& v, T& item) {
    // A second registration is ignored, otherwise the object would emit its commands twice per
    // frame.
    if (std::find(v.begin(), v.end(), &item) == v.end()) v.push_back(&item);
}
template <class T>
void removeItem(std::vector<T*>& v, T& item) {
    v.erase(std::remove(v.begin(), v.end(), &item), v.end());
}

// Each key counts only when those before it are equal. Depth runs the other way from the rest: 10
// is drawn before 2, so the nearer one ends up on top.
bool drawsBefore(const DrawCommand& a, const DrawCommand& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

// The smaller scale wins and the rest is centred: 200x100 on an 800x600 screen scales by 4 to
// 800x400 at (0, 100). A source without size fills the screen.
Rect fitKeepingAspect(float w, float h, float screenW, float screenH) {
    if (w <= 0 || h <= 0) return {0, 0, screenW, screenH};
    float scale = std::min(screenW / w, screenH / h);
    float dw = w * scale, dh = h * scale;
    return {(screenW - dw) / 2, (screenH - dh) / 2, dw, dh};
}
}  // namespace

Graphics::Graphics(World& world) : world_(world) {
    hook_ = world.addHook(FramePhase::Render, [this] { render(); });
}

// The hook captures this, so it must not outlive the object.
Graphics::~Graphics() { world_.removeHook(FramePhase::Render, hook_); }

Graphics& Graphics::of(World& world) { return world.service<Graphics>(); }

void Graphics::add(Camera& c) { addOnce(cameras_, c); }
void Graphics::remove(Camera& c) { removeItem(cameras_, c); }
void Graphics::add(CameraDrawable& d) { addOnce(drawables_, d); }
void Graphics::remove(CameraDrawable& d) { removeItem(drawables_, d); }
void Graphics::add(OverlayDrawable& d) { addOnce(overlays_, d); }
void Graphics::remove(OverlayDrawable& d) { removeItem(overlays_, d); }

void Graphics::drawFullscreenRgba(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return;
    // A picture of unchanged size reuses the texture and only replaces its pixels. In both cases
    // rgba must hold width * height * 4 bytes.
    if (picture_ && picture_->width() == width && picture_->height() == height) return picture_->copyPixels(rgba);
    std::vector<std::uint8_t> px(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    picture_ = Texture::fromPixels(width, height, std::move(px), "fullscreen");
}

const RenderFrame& Graphics::buildFrame() {
    const Screen& screen = Screen::of(world_);
    frame_.width = screen.width();
    frame_.height = screen.height();
    frame_.passes.clear();
    frame_.commands.clear();

    std::vector<Camera*> order;
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) order.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    for (Camera* cam : order) {
        int pass = static_cast<int>(frame_.passes.size());
        frame_.passes.push_back(
            {cam, cam->pixelRect(), cam->backgroundColor(), cam->clearFlags() == CameraClear::SolidColor});
        std::size_t begin = frame_.commands.size();
        for (CameraDrawable* d : drawables_) d->emit(frame_.commands, *cam, pass);
        // Sorts only what this camera emitted; the commands of earlier passes stay in front.
        std::stable_sort(frame_.commands.begin() + static_cast<std::ptrdiff_t>(begin), frame_.commands.end(),
                         drawsBefore);
    }

    frame_.picture = {};
    if (picture_)
        frame_.picture = {
            picture_.get(),
            fitKeepingAspect(static_cast<float>(picture_->width()), static_cast<float>(picture_->height()),
                             static_cast<float>(frame_.width), static_cast<float>(frame_.height))};

    // Commands from this index on are overlays, those before it belong to camera passes.
    frame_.firstOverlay = frame_.commands.size();
    std::vector<OverlayDrawable*> overlays = overlays_;
    std::stable_sort(overlays.begin(), overlays.end(), [](OverlayDrawable* a, OverlayDrawable* b) {
        if (a->overlayOrder() != b->overlayOrder()) return a->overlayOrder() < b->overlayOrder();
        return a->overlaySequence() < b->overlaySequence();
    });
    for (OverlayDrawable* o : overlays) o->emitOverlay(frame_.commands);
    return frame_;
}

void Graphics::render() {
    if (!device_) return;
    device_->render(buildFrame());
}

}  // namespace engine
